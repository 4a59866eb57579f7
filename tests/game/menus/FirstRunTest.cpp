/*
 * Runs the real scene through a first launch and checks what the player sees, what is stored and
 * which events are sent. The long test goes in play order from the language screen through the
 * four intro pages to the main menu, then hands the stored values to a second launch that must
 * open on the menu directly. The two short tests cover an intro that was not finished and a call
 * to go back from the intro.
 */
#include "MenuLaunch.h"
#include "engine/ui/Image.h"
#include "game/menus/CarouselController.h"
#include "game/menus/LanguageButton.h"
#include "game/model/StoredArrayCodec.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/CarouselScript.h"

#include <gtest/gtest.h>

namespace partida::menutest {
namespace {

constexpr const char* kLanguages[] = {"es_ES", "en_US", "de_DE", "fr_FR", "es_419"};

std::string FlagPath(std::string_view code) {
    return "Scene/LanguageScreen/Safe/Flags/" + std::string(code);
}

// Each flag is either the one chosen (opaque, framed) or faded without a frame.
void ExpectOnlyMarked(MenuLaunch& game, std::string_view chosen) {
    // Walking the whole list catches a flag that stays marked after another is chosen, as en_US
    // would after a tap on fr_FR.
    for (const char* code : kLanguages) {
        // A string_view on one side makes this a comparison of text, not of pointers.
        const bool marked = code == chosen;
        SCOPED_TRACE(code);
        EXPECT_EQ(game.ui.Get<LanguageButton>(FlagPath(code))->IsSelected(), marked);
        EXPECT_FLOAT_EQ(game.ui.Get<Image>(FlagPath(code) + "/Flag")->GetColor().a,
                        marked ? 1.0f : 0.6f);
    }
}

TEST(FirstRunTest, LanguageChoiceThenIntroThenTheMainMenuFromTheNextLaunchOn) {
    StoredValues stored;
    {
        // The inner block ends this launch before the next one starts, so only the values copied
        // into stored pass between them.
        MenuLaunch game;
        ASSERT_TRUE(game.Shown("Scene/LanguageScreen"));
        EXPECT_FALSE(game.Shown("Scene/MainMenu"));
        ExpectOnlyMarked(game, "en_US");
        EXPECT_EQ(game.Count("SetLanguage_en_US"), 1) << "the current language, applied unasked";
        EXPECT_EQ(game.ui.TextOf("Scene/LanguageScreen/Safe/Play/Label"), "PLAY");

        ASSERT_TRUE(game.ui.Click(FlagPath("fr_FR")));
        ExpectOnlyMarked(game, "fr_FR");
        EXPECT_EQ(game.Count("SetLanguage_fr_FR"), 1);
        EXPECT_EQ(game.ui.Prefs().GetString("language"), "fr_FR");
        EXPECT_EQ(game.ui.TextOf("Scene/LanguageScreen/Safe/Play/Label"), "JOUER");

        ASSERT_TRUE(game.ui.Click(FlagPath("fr_FR")));
        EXPECT_EQ(game.Count("SetLanguage_fr_FR"), 2) << "the marked flag applies it again";
        ExpectOnlyMarked(game, "fr_FR");

        ASSERT_TRUE(game.ui.Click("Scene/LanguageScreen/Safe/Play"));
        EXPECT_TRUE(game.Shown("Scene/Carousel"));
        EXPECT_FALSE(game.Shown("Scene/LanguageScreen"));
        EXPECT_EQ(game.ui.TextOf("Scene/Carousel/Panel/Page1/Title"), "Bienvenue sur Partida");
        EXPECT_EQ(game.ui.TextOf("Scene/Carousel/Panel/Page1/Next/Label"), "SUIVANT");
        EXPECT_FALSE(game.ui.Prefs().HasKey("CarouselShown")) << "quitting here stores nothing";

        auto* pages = game.ui.Get<CarouselScript>("Scene/Carousel/Panel");
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->TotalPages(), 4);
        // Next is clicked on pages 1 to 3, while page 4 has Start instead. The 0.6 seconds let a
        // page turn finish before the page number is read.
        for (int page = 1; page <= 3; ++page) {
            ASSERT_TRUE(
                game.ui.Click("Scene/Carousel/Panel/Page" + std::to_string(page) + "/Next"));
            game.ui.StepSeconds(0.6);
            EXPECT_EQ(pages->CurrentPage(), page + 1);
        }
        ASSERT_TRUE(game.ui.Drag("Scene/Carousel/Panel/Page4", 400.0f, 0.0f));
        game.ui.StepSeconds(0.6);
        EXPECT_EQ(pages->CurrentPage(), 3) << "swiping right goes back a page";
        // Swiping back to page 4 is needed because Start is clicked on that page.
        ASSERT_TRUE(game.ui.Drag("Scene/Carousel/Panel/Page3", -400.0f, 0.0f));
        game.ui.StepSeconds(0.6);
        ASSERT_EQ(pages->CurrentPage(), 4);

        ASSERT_TRUE(game.ui.Click("Scene/Carousel/Panel/Page4/Start"));
        EXPECT_TRUE(game.Shown("Scene/MainMenu"));
        EXPECT_FALSE(game.Shown("Scene/Carousel"));
        EXPECT_EQ(game.ui.Prefs().GetInt("CarouselShown"), 1);
        EXPECT_TRUE(StoredArrayCodec::GetBool("CarouselShown"));
        game.ui.Step();
        EXPECT_EQ(game.ui.TextOf("Scene/MainMenu/Safe/Header/Title"), "Qui joue\u00A0?");
        // Read before the block ends, while the store still exists.
        stored = game.Stored({"language", "CarouselShown"});
    }
    MenuLaunch next(stored);
    EXPECT_TRUE(next.Shown("Scene/MainMenu"));
    EXPECT_FALSE(next.Shown("Scene/LanguageScreen"));
    EXPECT_EQ(GameManager::lang, "fr_FR");
    EXPECT_EQ(next.Count("SetLanguage_fr_FR"), 0) << "the launch check is silent";
}

TEST(FirstRunTest, AnUnfinishedIntroStartsOnTheLanguageScreenWithTheChoiceMarked) {
    // A finished intro is stored as 1; the 2 here is not accepted as that, so the language screen
    // opens again.
    MenuLaunch game({{"language", std::string("de_DE")}, {"CarouselShown", 2}});
    ASSERT_TRUE(game.Shown("Scene/LanguageScreen"));
    ExpectOnlyMarked(game, "de_DE");
    EXPECT_EQ(game.Count("SetLanguage_de_DE"), 1);
    EXPECT_EQ(game.ui.TextOf("Scene/LanguageScreen/Safe/Play/Label"), "SPIELEN");
}

TEST(FirstRunTest, TheIntroHasNoWayBack) {
    MenuLaunch game;
    ASSERT_TRUE(game.ui.Click("Scene/LanguageScreen/Safe/Play"));
    // No button is clicked here: the controller is called directly, and it answers with a log line
    // while the intro stays open.
    NavigationController::Instance()->carouselController->PrevContainer();
    EXPECT_TRUE(game.Shown("Scene/Carousel"));
    EXPECT_TRUE(game.ui.Log().Contains("CarouselController.PrevContainer is not implemented."));
}

} // namespace
} // namespace partida::menutest
