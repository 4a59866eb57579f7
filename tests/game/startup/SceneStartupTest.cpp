/*
 * Starts the real scene and checks the way from the loading overlay to the first screen: which
 * screen the stored preferences choose, how long the overlay covers it, and what is logged on the
 * way. Preferences and services have to be set before Launch, which reads them. The timing tests
 * step frame by frame with StepUntil, so that conditions can be checked during the loading and not
 * just after it.
 */
#include "../SceneLaunch.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/services/LocalAppServices.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/ui/Image.h"
#include "game/startup/LoadingScreen.h"

#include <gtest/gtest.h>
#include <optional>

namespace partida {
namespace {

using gametest::SceneLaunch;

constexpr const char* kRemoteDefaults =
    "No se pudo obtener la configuración remota. Usando valores predeterminados.";

// Calling rfind with position 0 tries only the start of the line, so this counts lines that begin
// with the text and not those that merely contain it.
int LoadedInLines(const LogCapture& log) {
    int count = 0;
    for (const std::string& line : log.Texts())
        count += line.rfind("Loaded in: ", 0) == 0 ? 1 : 0;
    return count;
}

TEST(SceneStartup, TheRealSceneLoadsWithoutAProblemAndOpensTheLanguageScreen) {
    SceneLaunch game;
    game.Launch();
    // Without an address the version check ends at once with the defaults, and says so.
    const int remoteDefaults = game.LogIndex(kRemoteDefaults) >= 0 ? 1 : 0;
    // The one problem allowed is the remote defaults line, and only if it was logged: the expected
    // count is then 1, otherwise 0.
    EXPECT_EQ(game.ui.Log().ProblemCount(), remoteDefaults)
        << ::testing::PrintToString(game.ui.Log().Texts());
    EXPECT_TRUE(game.Shown("Scene/LanguageScreen"));
    for (const char* screen : {"Carousel", "MainMenu", "LevelSelector", "LevelInfo", "Board",
                               "Leaderboard", "Mode", "Settings", "UpdatePopup", "ErrorPopup"})
        EXPECT_FALSE(game.Shown(std::string("Scene/") + screen)) << screen;
    EXPECT_EQ(GameManager::lang, "en_US");
    EXPECT_EQ(GameManager::colors->size(), 12u);
    EXPECT_TRUE(game.ui.Analytics().Enabled());
    // Compares positions in the log, so the smaller index is the earlier line.
    EXPECT_TRUE(game.ui.Analytics().InitializesOnEveryLaunch());
    // The roster only starts loading once the avatars are in.
    EXPECT_LT(game.LogIndex("Avatars loaded successfully."), game.LogIndex("Loading players"));
    EXPECT_GE(game.LogIndex("Analytics initialized."), 0);
    EXPECT_GE(game.LogIndex("App services initialized."), 0);
}

TEST(SceneStartup, TheIntroMarkerAndAnEarlierLayoutChooseTheFirstScreen) {
    // Only a stored marker of exactly 1 opens the main menu. A missing marker, 0 and 2 all lead to
    // the language screen.
    struct Case {
        std::optional<int> carouselShown;
        bool earlierLayout;
        const char* opens;
    };
    const Case cases[] = {
        {std::nullopt, false, "Scene/LanguageScreen"},
        {1, false, "Scene/MainMenu"},
        {2, false, "Scene/LanguageScreen"},
        {0, false, "Scene/LanguageScreen"},
        // A store of the earlier layout is wiped, marker included.
        {1, true, "Scene/LanguageScreen"},
    };
    for (const Case& c : cases) {
        SceneLaunch game;
        PreferenceStore& prefs = game.ui.Prefs();
        // With no value the key is left out altogether, which is a different case from a stored 0.
        if (c.carouselShown) prefs.SetInt("CarouselShown", *c.carouselShown);
        prefs.SetString("language", "de_DE");
        // The presence of this key is what marks a store as the earlier layout here.
        if (c.earlierLayout) prefs.SetString("NamesArray", "AwM=|Ana");
        game.Launch();
        EXPECT_TRUE(game.Shown(c.opens)) << c.opens;
        EXPECT_EQ(game.Shown("Scene/MainMenu"), std::string(c.opens) == "Scene/MainMenu");
        // The wipe takes the language along with the marker: de_DE was stored in each case, yet
        // the game is back at en_US after it.
        EXPECT_EQ(GameManager::lang, c.earlierLayout ? "en_US" : "de_DE");
        if (c.earlierLayout) {
            EXPECT_FALSE(prefs.HasKey("NamesArray"));
            EXPECT_FALSE(prefs.HasKey("CarouselShown"));
        }
    }
}

TEST(SceneStartup, TheOverlayCoversUntilTheBarIsFullThenFadesForHalfASecond) {
    SceneLaunch game;
    // Load is used instead of Launch so that the overlay can be watched while the bar is still
    // filling.
    game.Load();
    const Image& bar = *game.ui.Get<Image>("Scene/Loading/Bar/Fill");
    // Up while the bar fills, whenever the first screen opens meanwhile.
    ASSERT_TRUE(game.StepUntil([&] {
        // Both conditions are needed, since the bar and the first screen finish independently.
        // Until then each frame must find the overlay opaque and blocking input.
        if (bar.FillAmount() >= 1.0f && game.FirstScreenOpen()) return true;
        EXPECT_EQ(game.Overlay().Alpha(), 1.0f);
        EXPECT_TRUE(game.Overlay().BlocksInput());
        return false;
    }));
    EXPECT_GE(game.ui.Platform().Frames().TotalSeconds(), 1.2);
    int fadeFrames = 0;
    ASSERT_TRUE(game.StepUntil([&] {
        ++fadeFrames;
        return game.Uncovered();
    }));
    // 0.5 s at 60 frames a second, give or take the frame the fade starts in.
    EXPECT_GE(fadeFrames, 29);
    EXPECT_LE(fadeFrames, 32);
    // The loading time is logged once per start; the fade must not add another line.
    EXPECT_EQ(LoadedInLines(game.ui.Log()), 1);
}

TEST(SceneStartup, ShowReplaysTheBarAndHideWaitsForItToFill) {
    SceneLaunch game;
    game.Launch();
    // The first fade has to be over, or the values read below could still belong to the start.
    ASSERT_TRUE(game.StepUntil([&] { return game.Uncovered(); }));
    LoadingScreen& loading = *game.ui.Get<LoadingScreen>("Scene/Loading");
    const Image& bar = *game.ui.Get<Image>("Scene/Loading/Bar/Fill");
    loading.Show();
    EXPECT_EQ(bar.FillAmount(), 0.0f);
    EXPECT_TRUE(game.Overlay().BlocksInput());
    game.ui.StepSeconds(0.5);
    EXPECT_EQ(game.Overlay().Alpha(), 1.0f);
    // Hide is called after 0.5 s, with the bar still filling. After another 0.5 s, 1.0 s in all,
    // the bar is not yet full and the overlay must still be opaque: Hide is a request that takes
    // effect once the bar is done.
    loading.Hide();
    game.ui.StepSeconds(0.5);
    EXPECT_LT(bar.FillAmount(), 1.0f);
    EXPECT_EQ(game.Overlay().Alpha(), 1.0f);
    ASSERT_TRUE(game.StepUntil([&] { return game.Uncovered(); }));
    // Still one line, the one from the start: showing the overlay again is not logged as another
    // load.
    EXPECT_EQ(LoadedInLines(game.ui.Log()), 1);
}

TEST(SceneStartup, FailedAppServicesAreReportedAndTheGameStillOpens) {
    auto options = gametest::ShippedContent();
    // The text given here is the reason for the failure and comes back in the log line checked
    // below.
    options.appServices = std::make_unique<LocalAppServices>("no network");
    SceneLaunch game(std::move(options));
    game.Launch();
    EXPECT_TRUE(game.Shown("Scene/LanguageScreen"));
    EXPECT_GE(game.LogIndex("App services failed to initialize: no network"), 0);
    // The skipped version check may be logged some frames after the launch, so the test steps
    // until the line appears.
    EXPECT_TRUE(game.StepUntil([&] {
        return game.LogIndex("Version check skipped: the app services did not initialize.") >= 0;
    }));
}

} // namespace
} // namespace partida
