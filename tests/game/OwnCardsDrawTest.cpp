#include "GameTestSupport.h"
#include "game/content/TextManager.h"

#include <gtest/gtest.h>
#include <set>

namespace partida {
namespace {

using gametest::GameWorld;
using Texts = std::vector<std::string>;
using Drawn = std::multiset<std::string>;

// The phrase catalogue of the game fixture (its "dare" phrases name only "classic"), with a
// roster of two.
class OwnCardsDrawTest : public ::testing::Test {
  protected:
    OwnCardsDrawTest() {
        GameManager::colors =
            std::make_shared<const GameManager::Palette>(GameManager::Palette{Color::White()});
        for (const char* name : {"Ana", "Luis"})
            Player::AddPlayer(std::make_unique<Player>(name, 0));
        phrases.Register();
        phrases.LoadPhrases("en_US");
    }
    Drawn Draw(int count, const std::function<std::string()>& draw) {
        Drawn drawn;
        for (int i = 0; i < count; ++i)
            drawn.insert(draw());
        return drawn;
    }
    Drawn OwnOnly(std::string_view category, int count) {
        return Draw(count, [&] { return phrases.GetOwnPhraseFromCategoryMode(category, ""); });
    }
    GameWorld world;
    TextManager& phrases = world.Add<TextManager>();
};

TEST_F(OwnCardsDrawTest, OwnCardsFitEveryBoardAndEveryDeck) {
    phrases.SetOwnCards("dare", {"{turn} hugs {otherPlayer}", "Everyone claps"});
    const Drawn deck = Draw(4, [&] { return phrases.GetPhraseFromCategoryMode("dare", "Ana"); });
    EXPECT_EQ(deck,
              (Drawn{"Ana chooses Luis", "No names here", "Ana hugs Luis", "Everyone claps"}));
    // No catalogue dare names "xxl": only the own cards can be drawn there, the turn filled.
    EXPECT_EQ(Draw(2, [&] { return phrases.GetPhraseFromCategoryBoard("dare", "xxl", 1); }),
              (Drawn{"Luis hugs Ana", "Everyone claps"}));
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

TEST_F(OwnCardsDrawTest, OnlyOurCardsDrawsTheOwnCardsAloneAndRefillsLikeAnyDeck) {
    auto& events = world.Events();
    EXPECT_EQ(phrases.OwnCardCount("truth"), 0u);
    // Without own cards the deck goes on with the catalogue.
    EXPECT_EQ(OwnOnly("truth", 2), (Drawn{"A hot truth", "A classic truth"}));
    phrases.SetOwnCards("truth", {"Own one", "Own two"});
    EXPECT_EQ(phrases.OwnCardCount("truth"), 2u);
    EXPECT_EQ(OwnOnly("truth", 4), (Drawn{"Own one", "Own one", "Own two", "Own two"}));
    EXPECT_EQ(events.Names(), Texts{"ModeReset_truth"});

    // On a board the same, the turn named; board refills send nothing.
    phrases.SetOwnCards("dare", {"{turn} waves"});
    EXPECT_EQ(Draw(2, [&] { return phrases.GetOwnPhraseFromCategoryBoard("dare", "classic", 1); }),
              (Drawn{"Luis waves", "Luis waves"}));
    EXPECT_EQ(phrases.GetOwnPhraseFromCategoryBoard("pairs", "couple", 0), "Only for couples");
    EXPECT_EQ(events.Names(), Texts{"ModeReset_truth"});
}

TEST_F(OwnCardsDrawTest, ChangedCardsKeepWhatWasDrawnAndLoseWhatWasDeleted) {
    phrases.SetOwnCards("truth", {"First", "Second"});
    const Drawn first = OwnOnly("truth", 1);
    phrases.SetOwnCards("truth", {"First", "Second", "Third"});
    Drawn all = OwnOnly("truth", 2);
    all.insert(first.begin(), first.end());
    EXPECT_EQ(all, (Drawn{"First", "Second", "Third"})) << "no card comes twice before a refill";

    phrases.SetOwnCards("truth", {"Third"});
    EXPECT_EQ(OwnOnly("truth", 2), (Drawn{"Third", "Third"}));
    phrases.SetOwnCards("truth", {});
    EXPECT_EQ(phrases.OwnCardCount("truth"), 0u);
    EXPECT_EQ(
        Draw(3, [&] { return phrases.GetPhraseFromCategoryMode("truth", ""); }).count("Third"), 0u);
}

TEST_F(OwnCardsDrawTest, OwnCardsStayThroughALanguageChangeAndAreNeverHeldTwice) {
    phrases.SetOwnCards("truth", {"A hot truth", "Mine"});
    EXPECT_EQ(phrases.OwnCardCount("truth"), 1u);
    // The first text is the catalogue's own: it stays the catalogue's, tagged for "hot" only.
    EXPECT_EQ(Draw(1, [&] { return phrases.GetPhraseFromCategoryBoard("truth", "flash", 0); }),
              Drawn{"Mine"});
    phrases.LoadPhrases("es_ES");
    EXPECT_EQ(Draw(3, [&] { return phrases.GetPhraseFromCategoryMode("truth", ""); }),
              (Drawn{"Una verdad clásica", "A hot truth", "Mine"}));
    // A category no file holds takes own cards too.
    phrases.SetOwnCards("wyr", {"Tea or coffee?"});
    EXPECT_EQ(phrases.GetPhraseFromCategoryMode("wyr", ""), "Tea or coffee?");
    EXPECT_EQ(world.log.ProblemCount(), 0);
}

} // namespace
} // namespace partida
