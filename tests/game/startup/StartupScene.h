#pragma once

#include "../GameTestSupport.h"
#include "engine/testing/SceneHarness.h"
#include "game/GameComponents.h"
#include "game/startup/GameScene.h"

#include <memory>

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

    // Loads the scene and steps frames until the first screen is open (at most 10 s).
    void Launch() {
        ui.Load(GameScene::kLayout);
        for (int frame = 0; frame < 600 && !FirstScreenOpen(); ++frame)
            ui.Step();
    }
    bool Shown(std::string_view path) const {
        const Element* element = ui.Find(path);
        return element && element->ActiveInHierarchy();
    }
    bool FirstScreenOpen() const {
        return Shown("Scene/LanguageScreen") || Shown("Scene/MainMenu");
    }

    GameStateReset reset;
    SceneHarness ui;
};

} // namespace partida::gametest
