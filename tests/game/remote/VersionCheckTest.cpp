/*
 * Runs the version check of the real scene against a small local server and looks at whether the
 * update popup appears. CheckedScene builds the scene with a remote configuration that fetches
 * from the given address, sets the installed version and launches; Finish then waits for the
 * check's verdict in the log and for the overlay to go. The popup is examined after that, since
 * earlier its absence would prove nothing. The tests cover answers from the server, the popup's
 * button, and what happens when no server answers.
 */
#include "../SceneLaunch.h"
#include "engine/desktop/CurlRemoteConfig.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>
#include <memory>

namespace partida {
namespace {

using gametest::SceneLaunch;
using gametest::TempFolder;

// Compared with whole log lines in Ended, so this and the next text must match the logged ones to
// the letter.
constexpr const char* kRemoteFailed =
    "No se pudo obtener la configuración remota. Usando valores predeterminados.";
constexpr const char* kNeedsUpdate = "La versión de la app necesita actualizarse.";

// The real scene with the version check fetching from `url`, installed version `installed`.
class CheckedScene {
  public:
    // The installed version has to be set before Launch, because the check runs as part of the
    // launch. The folder is used by path alone, so it must outlive the scene.
    CheckedScene(const std::string& url, const std::string& installed, const TempFolder& data)
        : game(WithRemote(url, data)) {
        game.ui.Platform().Device().SetAppVersion(installed);
        game.Launch();
    }
    // Steps until the check has said something, then until the overlay is gone.
    void Finish() {
        ASSERT_TRUE(game.StepUntil([this] { return Ended(); }));
        ASSERT_TRUE(game.StepUntil([this] { return game.Uncovered(); }));
        game.ui.StepSeconds(0.5);
    }
    bool Ended() {
        for (const std::string& line : game.ui.Log().Texts()) {
            // The first two texts are complete lines. The others are matched by their beginning,
            // which is what `rfind` with position 0 tests, because versions follow in the rest of
            // the line.
            if (line == kRemoteFailed || line == kNeedsUpdate ||
                line.rfind("La versión de la app está actualizada.", 0) == 0 ||
                line.rfind("Version check skipped", 0) == 0)
                return true;
        }
        return false;
    }

    SceneLaunch game;

  private:
    // Keeps the shipped content and swaps just the source of the remote configuration. It is
    // static because it runs while `game` is still being constructed. The cache file lies in the
    // caller's folder, so two scenes given the same folder share it.
    static HeadlessPlatform::Options WithRemote(const std::string& url, const TempFolder& data) {
        auto options = gametest::ShippedContent();
        options.remoteConfig = std::make_unique<CurlRemoteConfig>(
            CurlRemoteConfig::Options{.url = url, .cacheFile = data.Path() / "remote-config.json"});
        return options;
    }
};

TEST(VersionCheck, OnlyAnOlderInstallationAnsweredRemotelySeesThePopup) {
    struct Case {
        const char* remote;
        const char* installed;
        bool popup;
        const char* line;
    };
    // Versions are compared part by part as numbers: 1.10.0 is newer than 1.9.0 because 10 is more
    // than 9, though as text it would sort first. A missing part makes a version older, so 1.4 is
    // below 1.4.0. If one side cannot be read as a version, the check is skipped without a popup.
    const Case cases[] = {
        {"1.5", "1.4.2", true, kNeedsUpdate},
        {"1.4.2", "1.4.2", false,
         "La versión de la app está actualizada. Current version: 1.4.2 - Min version: 1.4.2"},
        {"1.4.0", "1.4", true, kNeedsUpdate},
        {"1.9.0", "1.10.0", false,
         "La versión de la app está actualizada. Current version: 1.10.0 - Min version: 1.9.0"},
        {"1.5-beta", "1.4.2", false,
         "Version check skipped: \"1.4.2\" or \"1.5-beta\" is not a version."},
    };
    for (const Case& c : cases) {
        // A new folder for every case, so that the cache file found at the end was written by this
        // case's own fetch.
        TempFolder data;
        testing::LocalHttpServer server(std::string("{\"minAcceptedVersion\": \"") + c.remote +
                                        "\"}");
        CheckedScene scene(server.Url(), c.installed, data);
        scene.Finish();
        EXPECT_EQ(scene.game.Shown("Scene/UpdatePopup"), c.popup) << c.remote;
        EXPECT_GE(scene.game.LogIndex(c.line), 0) << c.remote;
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "remote-config.json"));
    }
}

TEST(VersionCheck, TheUpdateButtonOpensTheStorePageInTheCurrentLanguage) {
    TempFolder data;
    testing::LocalHttpServer server(R"({"minAcceptedVersion": "2.0"})");
    CheckedScene scene(server.Url(), "1.4.2", data);
    scene.Finish();
    // Fatal, since the title and the button below can be tried only once 1.4.2 has been found
    // older than 2.0 and the popup is open.
    ASSERT_TRUE(scene.game.Shown("Scene/UpdatePopup"));
    EXPECT_EQ(scene.game.ui.TextOf("Scene/UpdatePopup/Panel/Title"), "New version");
    EXPECT_EQ(scene.game.ui.TextOf("Scene/UpdatePopup/Panel/Update/Label"), "UPDATE");
    ASSERT_TRUE(scene.game.ui.Click("Scene/UpdatePopup/Panel/Update"));
    EXPECT_EQ(scene.game.ui.Platform().Device().OpenedUrls(),
              std::vector<std::string>{"market://details?id=org.partida.app"});
}

TEST(VersionCheck, ACachedOrDefaultAnswerNeverLeadsToACheck) {
    TempFolder data;
    // The cached 9.0 would call for an update of 1.4.2 if it were used, so a missing popup shows
    // that an answer from the cache does not count.
    data.Write("remote-config.json", R"({"minAcceptedVersion": "9.0"})");
    std::string downUrl;
    {
        // Started just to obtain an address. The server is gone when the block ends, so a fetch
        // from that address fails.
        testing::LocalHttpServer gone("{}");
        downUrl = gone.Url();
    }
    for (const std::string& url : {downUrl, std::string()}) {
        CheckedScene scene(url, "1.4.2", data);
        scene.Finish();
        EXPECT_GE(scene.game.LogIndex(kRemoteFailed), 0) << url;
        EXPECT_FALSE(scene.game.Shown("Scene/UpdatePopup")) << url;
        // LogIndex gives -1 for a line that was not logged, so this also rules out a verdict that
        // was reached without showing the popup.
        EXPECT_EQ(scene.game.LogIndex(kNeedsUpdate), -1) << url;
    }
}

} // namespace
} // namespace partida
