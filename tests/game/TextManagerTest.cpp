#include "game/content/TextManager.h"

#include "GameTestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace partida {
namespace {

using gametest::GameWorld;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

class TextManagerTest : public ::testing::Test {
  protected:
    TextManagerTest() {
        UsePalette();
        phrases.Register();
    }
    // Players need a palette; a world of a test's own clears it.
    static void UsePalette() {
        GameManager::colors =
            std::make_shared<const GameManager::Palette>(GameManager::Palette{Color::White()});
    }
    static void Roster(const Texts& names) {
        Player::GetPlayers().clear();
        for (const std::string& name : names)
            Player::AddPlayer(std::make_unique<Player>(name, 0));
    }
    GameWorld world;
    TextManager& phrases = world.Add<TextManager>();
};

TEST_F(TextManagerTest, OnlyTheFirstInstanceRegisters) {
    TextManager second;
    second.Register();
    EXPECT_EQ(TextManager::Instance(), &phrases);
}

TEST_F(TextManagerTest, BoardDrawsKeepTheBoardsPhrasesThenRefillTheWholeCategory) {
    phrases.LoadPhrases("en_US");
    auto& events = world.Events();
    Roster({"Ana", "Luis"});
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "hot", 0), "A hot truth");
    std::set<std::string> drawn;
    for (int i = 0; i < 2; ++i)
        drawn.insert(phrases.GetPhraseFromCategoryBoard("truth", "classic", 0));
    EXPECT_EQ(drawn, (std::set<std::string>{"Truth for two", "A classic truth"}));
    // Nothing left for "classic": the refill brings back every phrase, the hot one included.
    EXPECT_NE(phrases.GetPhraseFromCategoryBoard("truth", "classic", 0), "");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "hot", 0), "A hot truth");
    EXPECT_TRUE(events.Events().empty()) << "board refills send nothing";
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST_F(TextManagerTest, ModeDrawsSkipCouplePhrasesAndReportTheirRefills) {
    phrases.LoadPhrases("en_US");
    auto& events = world.Events();
    std::set<std::string> drawn;
    for (int i = 0; i < 2; ++i)
        drawn.insert(phrases.GetPhraseFromCategoryMode("truth", ""));
    EXPECT_EQ(drawn, (std::set<std::string>{"A hot truth", "A classic truth"}));
    EXPECT_TRUE(events.Events().empty());
    EXPECT_NE(phrases.GetPhraseFromCategoryMode("truth", ""), "Truth for two");
    EXPECT_EQ(events.Names(), Texts{"ModeReset_truth"});
}

// A saved match takes its phrases out again; an undone move gives its phrase back so exactly
// that the pool draws as if it had never been drawn (same order, no second copy).
TEST_F(TextManagerTest, PhrasesTakenOutAndGivenBackLeaveThePoolAsBefore) {
    Roster({"Ana", "Luis"});
    Random& random = world.platform.Rng();
    auto draws = [&] {
        random.Seed(5);
        Texts texts;
        // Deck draws see two of the three truths, so their order in the pool shows.
        for (int i = 0; i < 3; ++i)
            texts.push_back(phrases.GetPhraseFromCategoryMode("truth", "Ana"));
        return texts;
    };
    phrases.LoadPhrases("en_US");
    const Texts fresh = draws();
    phrases.LoadPhrases("en_US");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "hot", 0), "A hot truth");
    EXPECT_EQ(phrases.LastDrawn(), "A hot truth");
    phrases.PutBack("truth", phrases.LastDrawn());
    EXPECT_EQ(draws(), fresh) << "given back at its place";
    phrases.LoadPhrases("en_US");
    phrases.PutBack("truth", "A classic truth");
    phrases.PutBack("truth", "Not in the file");
    EXPECT_EQ(draws(), fresh) << "a phrase still in the pool is not added twice";

    phrases.LoadPhrases("en_US");
    phrases.TakeOut("truth", "A classic truth");
    phrases.TakeOut("nothing", "A classic truth");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "classic", 0), "Truth for two");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("dare", "nowhere", 0), "");
    EXPECT_EQ(phrases.LastDrawn(), "") << "a draw that finds nothing";
}

// The property behind every draw: between two refills a category never gives the same phrase
// twice, and a refill comes only when every fitting phrase has been given.
TEST_F(TextManagerTest, NoPhraseRepeatsBeforeItsPoolIsRefilled) {
    TempFolder folder;
    std::string file = R"({"mixed": [)";
    std::set<std::string> boardFits;
    std::set<std::string> modeFits;
    for (int i = 0; i < 30; ++i) {
        const std::string text = "phrase " + std::to_string(i);
        const std::string games = i % 3 == 0 ? "classic couple" : i % 3 == 1 ? "classic" : "hot";
        file += (i ? "," : "") + std::string(R"({"text": ")") + text + R"(", "games": ")" + games +
                R"("})";
        if (games.find("classic") != std::string::npos) boardFits.insert(text);
        if (games.find("couple") == std::string::npos) modeFits.insert(text);
    }
    folder.Write("Texts/LocalizedPhrases/en_US.json", file + "]}");
    GameWorld local(HeadlessPlatform::Options::WithResources(folder.Path()));
    auto& events = local.Events();
    TextManager manager;
    manager.LoadPhrases("en_US");
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        local.platform.Rng().Seed(seed);
        manager.LoadPhrases("en_US");
        for (int round = 0; round < 3; ++round) {
            std::set<std::string> board;
            for (std::size_t i = 0; i < boardFits.size(); ++i)
                board.insert(manager.GetPhraseFromCategoryBoard("mixed", "classic", 0));
            ASSERT_EQ(board, boardFits) << "seed " << seed << " round " << round;
        }
        manager.LoadPhrases("en_US");
        events.Clear();
        for (int round = 0; round < 3; ++round) {
            std::set<std::string> mode;
            for (std::size_t i = 0; i < modeFits.size(); ++i)
                mode.insert(manager.GetPhraseFromCategoryMode("mixed", ""));
            ASSERT_EQ(mode, modeFits) << "seed " << seed << " round " << round;
            ASSERT_EQ(events.Count("ModeReset_mixed"), round) << "seed " << seed;
        }
    }
}

TEST_F(TextManagerTest, PlaceholdersNameTheTurnAndAnotherPlayer) {
    TempFolder folder;
    folder.Write("Texts/LocalizedPhrases/en_US.json",
                 R"({"one": [{"text": "{turn} and {turn} pick {otherPlayer}", "games": "b"}],
                     "plain": [{"text": "Nobody named", "games": "b"}]})");
    GameWorld local(HeadlessPlatform::Options::WithResources(folder.Path()));
    UsePalette();
    TextManager manager;
    manager.LoadPhrases("en_US");
    struct Case {
        Texts roster;
        bool board;
        int turn;
        std::string playerName;
        std::set<std::string> possible;
    };
    const std::vector<Case> cases = {
        {{"Ana", "Luis"}, true, 0, "", {"Ana and Ana pick Luis"}},
        {{"Ana", "Luis", "Eva"}, true, 2, "", {"Eva and Eva pick Ana", "Eva and Eva pick Luis"}},
        {{"Ana", "Luis"}, false, 0, "", {" and  pick Ana", " and  pick Luis"}},
        {{"Ana", "Luis"}, false, 0, "Luis", {"Luis and Luis pick Ana"}},
        // Without another player the choice gives up instead of drawing forever.
        {{"Ana"}, true, 0, "", {"Ana and Ana pick "}},
        {{}, true, 0, "", {" and  pick "}},
        {{"Ana", "Ana"}, false, 0, "Ana", {"Ana and Ana pick "}},
        {{"Ana", "Luis"}, true, 7, "", {" and  pick Ana", " and  pick Luis"}},
        // A name is never read as a placeholder, whoever's it is.
        {{"{otherPlayer}", "{turn}"}, true, 0, "", {"{otherPlayer} and {otherPlayer} pick {turn}"}},
    };
    for (const Case& c : cases) {
        Roster(c.roster);
        for (int i = 0; i < 10; ++i) {
            const std::string phrase = c.board
                                           ? manager.GetPhraseFromCategoryBoard("one", "b", c.turn)
                                           : manager.GetPhraseFromCategoryMode("one", c.playerName);
            EXPECT_TRUE(c.possible.count(phrase)) << phrase;
        }
    }
    EXPECT_EQ(manager.GetPhraseFromCategoryBoard("plain", "b", 0), "Nobody named");
}

TEST_F(TextManagerTest, DrawsThatCannotBeServedGiveTheEmptyTextAndNeverLoop) {
    phrases.LoadPhrases("en_US");
    auto& events = world.Events();
    struct Case {
        const char* category;
        bool board;
        const char* board_or_name;
        std::vector<std::string> lines;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"ghost", true, "classic", {"Categoría ghost no encontrada."}, {}},
        {"ghost", false, "", {"Categoría ghost no encontrada."}, {}},
        {"nothing",
         true,
         "classic",
         {"No phrase of category nothing fits this draw, even after a refill."},
         {}},
        {"nothing",
         false,
         "",
         {"No phrase of category nothing fits this draw, even after a refill."},
         {"ModeReset_nothing"}},
        {"truth",
         true,
         "xxl",
         {"No phrase of category truth fits this draw, even after a refill."},
         {}},
        {"pairs",
         false,
         "",
         {"No phrase of category pairs fits this draw, even after a refill."},
         {"ModeReset_pairs"}},
    };
    for (const Case& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            world.log.Clear();
            events.Clear();
            const std::string phrase =
                c.board ? phrases.GetPhraseFromCategoryBoard(c.category, c.board_or_name, 0)
                        : phrases.GetPhraseFromCategoryMode(c.category, c.board_or_name);
            EXPECT_EQ(phrase, "") << c.category;
            EXPECT_EQ(world.log.Texts(), c.lines) << c.category << ": every time";
            EXPECT_EQ(events.Names(), c.events) << c.category;
        }
    }
}

TEST_F(TextManagerTest, ALanguageReplacesOnlyTheCategoriesItsFileHolds) {
    phrases.LoadPhrases("en_US");
    phrases.LoadPhrases("es_ES");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "classic", 0), "Una verdad clásica");
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("pairs", "couple", 0), "Only for couples");
    phrases.LoadPhrases("de_DE");
    EXPECT_EQ(world.log.Texts(), Texts{"Localization file de_DE not found!"});
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "classic", 0), "Una verdad clásica")
        << "a missing file keeps the pools as they were (here: refilled by the draw)";
}

TEST_F(TextManagerTest, MalformedPhraseFilesAreReportedByFileAndKeepWhatWasLoaded) {
    struct Case {
        std::string file;
        std::vector<std::string> linePrefixes;
        std::set<std::string> truths; // what "truth" then offers a board "b"
    };
    const std::string path = "Texts/LocalizedPhrases/en_US";
    const std::vector<Case> cases = {
        {R"({"truth": [)", {path + " is not valid JSON: "}, {"old"}},
        {R"([1, 2])", {path + " does not hold an object of phrase categories"}, {"old"}},
        {R"(null)", {path + " does not hold an object of phrase categories"}, {"old"}},
        {R"({"truth": "text"})", {path + ": category truth is not an array"}, {"old"}},
        {R"({"truth": [{"text": "new", "games": "b"}, 3, {"games": "b"}, {"text": 1},
                       {"text": "odd", "games": 2}, {"text": "bare"}, {"text": "new", "games": "b"}]})",
         {path + ": phrase 1 of truth", path + ": phrase 2 of truth", path + ": phrase 3 of truth",
          path + ": phrase 4 of truth", path + ": phrase 6 of truth repeats"},
         {"new"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write("Texts/LocalizedPhrases/old.json",
                     R"({"truth": [{"text": "old", "games": "b"}]})");
        folder.Write(path + ".json", c.file);
        GameWorld local(HeadlessPlatform::Options::WithResources(folder.Path()));
        TextManager manager;
        manager.LoadPhrases("old");
        manager.LoadPhrases("en_US");
        const auto lines = local.log.Texts();
        ASSERT_EQ(lines.size(), c.linePrefixes.size()) << c.file;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind(c.linePrefixes[i], 0), 0u) << lines[i];
        std::set<std::string> truths;
        for (std::size_t i = 0; i < c.truths.size(); ++i)
            truths.insert(manager.GetPhraseFromCategoryBoard("truth", "b", 0));
        EXPECT_EQ(truths, c.truths) << c.file;
    }
}

} // namespace
} // namespace partida
