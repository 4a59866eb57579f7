/*
 * Checks how phrases are drawn at random from category pools without repeats, and how the drawn
 * ones are remembered per language in the preferences. LoadPhrases must come first: it reads the
 * language's JSON file and leaves out what the stored list says was drawn. Board draws filter by
 * game tag and mode draws leave out couple phrases; both take from the category's pool, which
 * refills when nothing in it fits. Tests that need other content build their own GameWorld over a
 * temporary folder, and the launch tests share a data folder between worlds to carry the stored
 * list over.
 */
#include "game/content/TextManager.h"

#include "GameTestSupport.h"
#include "game/content/DrawnPhrasesCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace partida {
namespace {

using gametest::GameWorld;
using gametest::TempFolder;
using Texts = std::vector<std::string>;

class TextManagerTest : public ::testing::Test {
  protected:
    // The body runs after world is built, so the palette set here is not cleared by that
    // construction.
    TextManagerTest() {
        UsePalette();
        phrases.Register();
    }
    // Players need a palette; a world of a test's own clears it.
    static void UsePalette() {
        GameManager::colors =
            std::make_shared<const GameManager::Palette>(GameManager::Palette{Color::White()});
    }
    // The player list is static, so names from an earlier roster would still be candidates if it
    // were not cleared first.
    static void Roster(const Texts& names) {
        Player::GetPlayers().clear();
        for (const std::string& name : names)
            Player::AddPlayer(std::make_unique<Player>(name, 0));
    }
    GameWorld world;
    // A reference to a component created through world, which therefore has to be declared first.
    TextManager& phrases = world.Add<TextManager>();
};

// Register keeps the instance that is already in place: the fixture registered phrases, so second
// stays out.
TEST_F(TextManagerTest, OnlyTheFirstInstanceRegisters) {
    TextManager second;
    second.Register();
    EXPECT_EQ(TextManager::Instance(), &phrases);
}

// The classic board fits two of the three truths, so its third draw is the one that finds nothing
// and refills. A board does accept couple phrases: "Truth for two" comes up here, while mode draws
// skip it.
TEST_F(TextManagerTest, BoardDrawsKeepTheBoardsPhrasesThenRefillTheWholeCategory) {
    phrases.LoadPhrases("en_US");
    auto& events = world.Events();
    Roster({"Ana", "Luis"});
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "hot", 0), "A hot truth");
    // Collecting into a set leaves the order to the generator: two draws must give both phrases,
    // whichever comes first.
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

// Two truths remain once the couple phrase is skipped. The first two draws use them up without an
// event; the third has to refill and sends "ModeReset_" with the category name. The refill must
// not let "Truth for two" through either.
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
    // Drawn phrases are kept across loads: start each part from full pools.
    auto freshPools = [&] {
        // Has to precede the load, because LoadPhrases takes the stored drawn phrases out of the
        // pools it builds.
        world.platform.Prefs().DeleteAll();
        phrases.LoadPhrases("en_US");
    };
    auto draws = [&] {
        // With the same seed each time, the texts depend on the pool's content and order, so
        // comparing two runs compares the pools.
        random.Seed(5);
        Texts texts;
        // Deck draws see two of the three truths, so their order in the pool shows.
        for (int i = 0; i < 3; ++i)
            texts.push_back(phrases.GetPhraseFromCategoryMode("truth", "Ana"));
        return texts;
    };
    freshPools();
    const Texts fresh = draws();
    freshPools();
    EXPECT_EQ(phrases.GetPhraseFromCategoryBoard("truth", "hot", 0), "A hot truth");
    EXPECT_EQ(phrases.LastDrawn(), "A hot truth");
    phrases.PutBack("truth", phrases.LastDrawn());
    EXPECT_EQ(draws(), fresh) << "given back at its place";
    freshPools();
    // The pool is full here: the first phrase is still in it and the second is in no pool at all,
    // so neither call may change anything. An extra entry could shift what the seeded generator
    // picks.
    phrases.PutBack("truth", "A classic truth");
    phrases.PutBack("truth", "Not in the file");
    EXPECT_EQ(draws(), fresh) << "a phrase still in the pool is not added twice";

    freshPools();
    // Leaves "Truth for two" as the one phrase the classic board can get. The second call names a
    // category that does not hold the text and must have no effect.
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
        // Of the 30 phrases ten are tagged "classic couple", ten "classic" and ten "hot". The
        // classic board fits the first two groups and mode draws the last two, so both expected
        // sets hold 20 phrases but share only ten.
        const std::string games = i % 3 == 0 ? "classic couple" : i % 3 == 1 ? "classic" : "hot";
        if (i) file += ",";
        file += R"({"text": ")";
        file += text;
        file += R"(", "games": ")";
        file += games;
        file += R"("})";
        if (games.find("classic") != std::string::npos) boardFits.insert(text);
        if (games.find("couple") == std::string::npos) modeFits.insert(text);
    }
    folder.Write("Texts/LocalizedPhrases/en_US.json", file + "]}");
    GameWorld local(HeadlessPlatform::Options::WithResources(folder.Path()));
    auto& events = local.Events();
    TextManager manager;
    manager.LoadPhrases("en_US");
    // Each seed starts with full pools: nothing drawn is kept.
    const auto loadFull = [&] {
        local.platform.Prefs().DeleteAll();
        manager.LoadPhrases("en_US");
    };
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        local.platform.Rng().Seed(seed);
        loadFull();
        for (int round = 0; round < 3; ++round) {
            // Twenty draws fill the set with all twenty fitting phrases only if none repeats. The
            // next round then starts with nothing left that fits, so its first draw must refill; a
            // refill in the middle of a round could bring back a phrase already given.
            std::set<std::string> board;
            for (std::size_t i = 0; i < boardFits.size(); ++i)
                board.insert(manager.GetPhraseFromCategoryBoard("mixed", "classic", 0));
            ASSERT_EQ(board, boardFits) << "seed " << seed << " round " << round;
        }
        // The board rounds have used up phrases that mode draws want too, so the pools are filled
        // again.
        loadFull();
        // The mode rounds of the previous seed sent two events, and the count checked below starts
        // from 0.
        events.Clear();
        for (int round = 0; round < 3; ++round) {
            std::set<std::string> mode;
            for (std::size_t i = 0; i < modeFits.size(); ++i)
                mode.insert(manager.GetPhraseFromCategoryMode("mixed", ""));
            ASSERT_EQ(mode, modeFits) << "seed " << seed << " round " << round;
            // The refill belongs to the draw that finds nothing, not to the one that takes the
            // last phrase. The count is therefore 0 after round 0, 1 after round 1 and 2 after
            // round 2.
            ASSERT_EQ(events.Count("ModeReset_mixed"), round) << "seed " << seed;
        }
    }
}

// A phrase file of one category "truth" whose phrases are all tagged for board "b".
std::string TruthFile(const Texts& texts) {
    // An explicit array makes an empty list dump as [], where a default json value would be null.
    // Building through the library also escapes quotes in the texts.
    nlohmann::json truths = nlohmann::json::array();
    for (const std::string& text : texts)
        truths.push_back({{"text", text}, {"games", "b"}});
    return nlohmann::json{{"truth", truths}}.dump();
}

// Counts from 1: Numbered("truth", 2) gives "truth 1" and "truth 2".
Texts Numbered(const std::string& stem, int count) {
    Texts texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back(stem + " " + std::to_string(i));
    return texts;
}

// One launch of the game over a content folder and a data folder kept between launches, with
// the English phrases loaded.
struct Launch {
    // The data folder is what links two launches: a later one given the same folder finds the
    // phrases the earlier one drew. The lambda fills in the options before world, the first
    // member, is built from them.
    Launch(const TempFolder& content, const TempFolder& data, std::uint32_t seed)
        : world([&] {
              auto options = HeadlessPlatform::Options::WithResources(content.Path());
              options.dataDir = data.Path();
              options.seed = seed;
              return options;
          }()) {
        manager.LoadPhrases("en_US");
    }
    // Returns the distinct phrases, so a repeat shows as a set smaller than count.
    std::set<std::string> Draw(int count) {
        std::set<std::string> drawn;
        for (int i = 0; i < count; ++i)
            drawn.insert(manager.GetPhraseFromCategoryBoard("truth", "b", 0));
        return drawn;
    }
    GameWorld world;
    TextManager manager;
};

// Erases from its own copy of all; a text in gone that all does not hold is ignored.
std::set<std::string> Without(std::set<std::string> all, const std::set<std::string>& gone) {
    for (const std::string& text : gone)
        all.erase(text);
    return all;
}

// Launches over one content folder and one data folder.
class TextManagerStoreTest : public ::testing::Test {
  protected:
    void WriteTruths(const Texts& truths) const {
        content.Write("Texts/LocalizedPhrases/en_US.json", TruthFile(truths));
    }
    TempFolder content;
    TempFolder data;
};

TEST_F(TextManagerStoreTest, ASecondLaunchDrawsWhatTheFirstLeftThenRefills) {
    const Texts truths = Numbered("truth", 10);
    WriteTruths(truths);
    // The first launch is a temporary, destroyed at the end of this statement and so before the
    // second opens the same data folder. Draw returns by value, so its result outlives the launch.
    const std::set<std::string> first = Launch(content, data, 3).Draw(4);
    Launch second(content, data, 4);
    const std::set<std::string> all(truths.begin(), truths.end());
    EXPECT_EQ(second.Draw(6), Without(all, first)) << "the six left, each once";
    // Four of the ten truths went in the first launch and six just now, so this draw has to
    // refill. Any of the ten may come up.
    EXPECT_TRUE(all.contains(*second.Draw(1).begin())) << "then a refill";
    EXPECT_EQ(second.world.log.ProblemCount(), 0);
}

// Whether a phrase was drawn goes with its text and not with its place in the file. If truths 1 to
// 3 were drawn, gone is 1 and 4, the new file lists 8, 7, 6, 5, 3, 2 and the new truth, and the
// expected draws are 5 to 8 and the new one. Truths 2 and 3 stay out although they have moved.
TEST_F(TextManagerStoreTest, AChangedPhraseFileKeepsTheStateOfThePhrasesItStillHolds) {
    const Texts truths = Numbered("truth", 8);
    WriteTruths(truths);
    const std::set<std::string> drawn = Launch(content, data, 5).Draw(3);
    // The new build drops one drawn and one undrawn phrase, adds one and reverses the order.
    const std::set<std::string> undrawn = Without({truths.begin(), truths.end()}, drawn);
    const std::set<std::string> gone = {*drawn.begin(), *undrawn.begin()};
    Texts changed{"a new truth"};
    for (const std::string& text : truths) {
        if (!gone.contains(text)) changed.insert(changed.begin(), text);
    }
    WriteTruths(changed);
    Launch next(content, data, 6);
    std::set<std::string> expected = Without(undrawn, gone);
    expected.insert("a new truth");
    // The number of draws matches the expected set exactly: one more would refill the pool and
    // could bring back a phrase drawn in the first launch.
    EXPECT_EQ(next.Draw(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(next.world.log.ProblemCount(), 0);
}

TEST_F(TextManagerStoreTest, AnUnreadableStoredListIsDroppedWithAnErrorLineAndThePoolsStartFull) {
    const Texts truths = Numbered("truth", 5);
    WriteTruths(truths);
    const std::string key = TextManager::StoreKey("en_US");
    // The values go wrong at different depths, among them text that is not JSON, JSON that is not
    // an object, a category whose value is not a string, a string that is not base64 and, in the
    // last row, an integer under a key that otherwise holds text.
    const std::vector<PreferenceStore::Value> stored = {
        std::string("not json"),
        std::string("[]"),
        std::string(R"({"truth": 5})"),
        std::string(R"({"truth": "@@@@"})"),
        std::string(R"({"truth": "AAA="})"), // three bytes, not a whole hash
        7,
    };
    for (const PreferenceStore::Value& value : stored) {
        // Each value gets a world of its own, with the bad entry planted before LoadPhrases reads
        // it, so the log holds the line of this load alone.
        GameWorld local(HeadlessPlatform::Options::WithResources(content.Path()));
        local.platform.Prefs().SetAll({{key, value}});
        TextManager manager;
        manager.LoadPhrases("en_US");
        EXPECT_EQ(local.log.Texts(),
                  Texts{"The phrases drawn in en_US could not be read from DrawnPhrases_en_US; its "
                        "pools start full."});
        std::set<std::string> drawn;
        for (std::size_t i = 0; i < truths.size(); ++i)
            drawn.insert(manager.GetPhraseFromCategoryBoard("truth", "b", 0));
        // Five distinct phrases in five draws show that nothing was held back.
        EXPECT_EQ(drawn.size(), truths.size());
        EXPECT_TRUE(DrawnPhrasesCodec::Decode(local.platform.Prefs().GetString(key)))
            << "replaced by a readable list";
    }
}

// Both files use the category "truth", so a mix-up between the stored lists would show. English
// gives 2 of 4 and Spanish 3 of 4; after switching back, English has exactly 2 left and Spanish 1,
// which is why no refill may be reported.
TEST_F(TextManagerTest, EachLanguageKeepsItsOwnPoolsAcrossChangesAndLaunches) {
    TempFolder content;
    content.Write("Texts/LocalizedPhrases/en_US.json", TruthFile(Numbered("truth", 4)));
    content.Write("Texts/LocalizedPhrases/es_ES.json", TruthFile(Numbered("verdad", 4)));
    GameWorld local(HeadlessPlatform::Options::WithResources(content.Path()));
    auto& events = local.Events();
    TextManager manager;
    const auto draw = [&](int count) {
        std::set<std::string> drawn;
        for (int i = 0; i < count; ++i)
            drawn.insert(manager.GetPhraseFromCategoryMode("truth", ""));
        return drawn;
    };
    manager.LoadPhrases("en_US");
    const std::set<std::string> english = draw(2);
    manager.LoadPhrases("es_ES");
    const std::set<std::string> spanish = draw(3);
    manager.LoadPhrases("en_US");
    EXPECT_EQ(draw(2), Without({"truth 1", "truth 2", "truth 3", "truth 4"}, english));
    manager.LoadPhrases("es_ES");
    EXPECT_EQ(draw(1), Without({"verdad 1", "verdad 2", "verdad 3", "verdad 4"}, spanish));
    EXPECT_EQ(events.Count("ModeReset_truth"), 0);

    // A second manager in the same world has just the preferences to go by. All four English
    // truths are stored as drawn, so nothing is left for its first draw, which refills and sends
    // one event.
    TextManager relaunched;
    relaunched.LoadPhrases("en_US");
    EXPECT_NE(relaunched.GetPhraseFromCategoryMode("truth", ""), "");
    EXPECT_EQ(events.Count("ModeReset_truth"), 1) << "every English truth was drawn before";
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
    // A board draw uses turn and a mode draw uses playerName; the other field is ignored. The set
    // possible lists each phrase a draw may give.
    struct Case {
        Texts roster;
        bool board;
        int turn;
        std::string playerName;
        std::set<std::string> possible;
    };
    // A turn without a player, such as 7 in a roster of two, gives an empty name, and then either
    // player may be the other one. The other player is told apart by name and not by position, so
    // two players called Ana leave no choice. In the last row, replacing {turn} first and then
    // {otherPlayer} in the result would give "{turn} and {turn} pick {turn}", so inserted names
    // must not be scanned again.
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
        // Several draws give the random choice of the other player more chances to go wrong. The
        // category holds a single phrase, so they also keep refilling it.
        for (int i = 0; i < 10; ++i) {
            const std::string phrase = c.board
                                           ? manager.GetPhraseFromCategoryBoard("one", "b", c.turn)
                                           : manager.GetPhraseFromCategoryMode("one", c.playerName);
            EXPECT_TRUE(c.possible.count(phrase)) << phrase;
        }
    }
    EXPECT_EQ(manager.GetPhraseFromCategoryBoard("plain", "b", 0), "Nobody named");
}

// A draw refills once at most and then gives up. An unknown category ends before any refill, so
// "ghost" sends no event even in a mode draw. "nothing" and "pairs" are known but have no phrase
// for a mode draw, so their refill is reported before the draw fails.
TEST_F(TextManagerTest, DrawsThatCannotBeServedGiveTheEmptyTextAndNeverLoop) {
    phrases.LoadPhrases("en_US");
    auto& events = world.Events();
    struct Case {
        const char* category;
        bool board;
        // The board's name in a board draw, otherwise the player's name.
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
        // The second attempt shows that a failed draw leaves nothing behind that would silence the
        // log line or the event next time.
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

// Loading works by category: es_ES replaces "truth", while "pairs" stays as en_US left it. The log
// is compared as a whole, so the two loads and the draws before the missing language must have
// logged nothing.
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
    // In the first four rows the file or the category is refused as a whole, so "old" survives. In
    // the last row entries are judged singly, counted from 0: 1 to 4 are skipped with a line each,
    // 6 repeats entry 0, and 5 has no games, which is accepted without a line but does not fit
    // board "b". What remains replaces "old".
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
        // Gives the bad file something to leave in place. This load must log nothing itself, since
        // the lines counted below cover both loads.
        manager.LoadPhrases("old");
        manager.LoadPhrases("en_US");
        const auto lines = local.log.Texts();
        // Stops the test when the counts differ, because the loop uses a line's position as an
        // index into linePrefixes.
        ASSERT_EQ(lines.size(), c.linePrefixes.size()) << c.file;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the JSON row needs it because more text follows the prefix.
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
