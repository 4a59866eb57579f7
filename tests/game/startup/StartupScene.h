#pragma once

#include "../GameTestSupport.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/OpacityGroup.h"
#include "game/GameComponents.h"
#include "game/startup/GameScene.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace partida::gametest {

inline HeadlessPlatform::Options ShippedContent() {
    return HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources");
}

// The real scene on a headless platform, class-wide game state reset around it. Nothing runs
// until the test steps frames, so the store can be prepared first.
class StartupScene {
  public:
    explicit StartupScene(HeadlessPlatform::Options options = ShippedContent())
        : ui(std::move(options), GameComponents::Register) {}

    void Load() { ui.Load(GameScene::kLayout); }
    // Loads the scene and steps frames until the first screen is open.
    void Launch() {
        Load();
        StepUntil([this] { return FirstScreenOpen(); });
    }
    // Steps frames until `done` holds. The app services and the remote configuration answer
    // on worker threads, so the bound is a few seconds of real time, not a number of frames.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            ui.Step();
        }
        return true;
    }
    bool Shown(std::string_view path) const {
        const Element* element = ui.Find(path);
        return element && element->ActiveInHierarchy();
    }
    bool FirstScreenOpen() const {
        return Shown("Scene/LanguageScreen") || Shown("Scene/MainMenu");
    }
    OpacityGroup& Overlay() { return *ui.Get<OpacityGroup>("Scene/Loading"); }
    bool Uncovered() { return Overlay().Alpha() == 0.0f && !Overlay().BlocksInput(); }
    // Where `text` stands in the log, or -1.
    int LogIndex(std::string_view text) const {
        const auto lines = const_cast<SceneHarness&>(ui).Log().Texts();
        const auto found = std::find(lines.begin(), lines.end(), text);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    GameStateReset reset;
    SceneHarness ui;
};

} // namespace partida::gametest
