#pragma once

#include "../SceneLaunch.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/testing/SceneHarness.h"
#include "game/GameComponents.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/LevelSelectorController.h"
#include "game/menus/MainMenuController.h"
#include "game/popups/ErrorPopup.h"
#include "game/startup/LoadingScreen.h"
#include "game/startup/NavigationController.h"

#include <filesystem>
#include <memory>
#include <string>

namespace partida::selectortest {

inline const std::filesystem::path kShippedResources = PARTIDA_SOURCE_DIR "/resources";

// The shipped content with another levels catalogue: every other entry is linked, not copied.
class ContentWithLevels {
  public:
    explicit ContentWithLevels(const std::string& levelsJson) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(kShippedResources)) {
            if (entry.path().filename() != "Parameters")
                fs::create_directory_symlink(entry.path(),
                                             folder_.Path() / entry.path().filename());
        }
        fs::create_directories(folder_.Path() / "Parameters");
        fs::create_symlink(kShippedResources / "Parameters/AvatarsInfo.json",
                           folder_.Path() / "Parameters/AvatarsInfo.json");
        folder_.Write("Parameters/LevelsInfo.json", levelsJson);
    }
    const std::filesystem::path& Path() const { return folder_.Path(); }

  private:
    gametest::TempFolder folder_;
};

inline HeadlessPlatform::Options LaunchOptions(const std::filesystem::path& resources,
                                               const std::string& language) {
    auto options = HeadlessPlatform::Options::WithResources(resources);
    auto store = std::make_unique<MemoryPreferenceStore>();
    store->SetInt("CarouselShown", 1);
    // The age check before the spicy levels has a suite of its own.
    store->SetInt("AgeCheckAnswer", 1);
    store->SetString("language", language);
    options.prefs = std::move(store);
    return options;
}

// The real scene, started until the main menu is up and the loading overlay has faded, with
// paths and shortcuts into the level selector and its information popup.
class SelectorLaunch : public gametest::SceneLaunch {
  public:
    static constexpr const char* kSelector = "Scene/LevelSelector";
    static constexpr const char* kBoards = "Scene/LevelSelector/Safe/Lists/Boards";
    static constexpr const char* kModes = "Scene/LevelSelector/Safe/Lists/Modes";
    static constexpr const char* kInfo = "Scene/LevelInfo";
    static constexpr const char* kPages = "Scene/LevelInfo/Panel/PagesViewport/Pages";

    explicit SelectorLaunch(const std::filesystem::path& resources = kShippedResources,
                            const std::string& language = "en_US")
        : SceneLaunch(LaunchOptions(resources, language)) {
        Launch();
        EXPECT_TRUE(Shown("Scene/MainMenu"));
        ui.StepSeconds(3.0);
        // Other screens are not this suite's to judge: keep only what the launch said about ours.
        for (const LogCapture::Line& line : ui.Log().Lines()) {
            const bool ours = line.text.find("LevelSelector") != std::string::npos ||
                              line.text.find("LevelInfo") != std::string::npos ||
                              line.text.find("Clips/Selector") != std::string::npos;
            if (ours && line.level != LogLevel::Info) launchProblems_ += line.text + "\n";
        }
        ui.Log().Clear();
    }
    LevelSelectorController& Selector() const {
        return *NavigationController::Instance()->levelSelectorController;
    }
    LevelInfoController& Info() const {
        return *NavigationController::Instance()->levelInfoController;
    }

    // The main menu's forward step, without the roster it asks for.
    void OpenSelector() {
        Selector().ShowContainer();
        NavigationController::Instance()->mainMenuController->HideContainer();
        ui.Step();
    }
    // Taps a level button on the tab it stands on, then lets the popup's entry play.
    void OpenInfo(std::string_view tabList, std::string_view levelId) {
        ui.Click(std::string(tabList) + "/Content/" + std::string(levelId));
        ui.StepSeconds(0.5);
    }
    void CloseInfo() {
        ui.Click("Scene/LevelInfo/Panel/Close");
        ui.StepSeconds(0.5);
    }
    Element& Content(std::string_view list) const {
        return *ui.Find(std::string(list) + "/Content");
    }
    Element& Pages() const { return *ui.Find(kPages); }

    RecordingAnalytics& Events() { return ui.Analytics(); }
    // The warning and error lines about the selector's layouts at launch, and every one since
    // but the remote configuration's fallback.
    std::string Problems() const {
        std::string text = launchProblems_;
        for (const LogCapture::Line& line : ui.Log().Lines()) {
            if (line.level != LogLevel::Info && !gametest::IsRemoteConfigFallback(line))
                text += line.text + "\n";
        }
        return text;
    }

  private:
    std::string launchProblems_;
};

} // namespace partida::selectortest
