#include "StartupScene.h"
#include "engine/services/LocalAppServices.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "game/model/StoredArrayCodec.h"
#include "game/startup/LoadingScreen.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

using gametest::StartupScene;

TEST(SceneStartup, TheRealSceneLoadsWithoutAProblemAndOpensTheLanguageScreen) {
    StartupScene game;
    game.Launch();
    EXPECT_EQ(game.ui.Log().ProblemCount(), 0) << ::testing::PrintToString(game.ui.Log().Texts());
    EXPECT_TRUE(game.Shown("Scene/LanguageScreen"));
    for (const char* screen : {"Carousel", "MainMenu", "LevelSelector", "LevelInfo", "Board",
                               "Leaderboard", "Mode", "Settings", "UpdatePopup", "ErrorPopup"})
        EXPECT_FALSE(game.Shown(std::string("Scene/") + screen)) << screen;
    EXPECT_EQ(GameManager::lang, "en_US");
    EXPECT_EQ(GameManager::colors->size(), 12u);
    EXPECT_TRUE(game.ui.Analytics().Enabled());
}

} // namespace
} // namespace partida
