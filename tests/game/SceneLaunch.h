#pragma once

#include "GameTestSupport.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/OpacityGroup.h"
#include "game/GameComponents.h"
#include "game/startup/GameScene.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace partida::gametest {

inline HeadlessPlatform::Options ShippedContent() {
    return HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources");
}

// The real scene on a headless platform in lockstep, class-wide game state reset around it:
// every launch of the real scene in the tests is one of these. Nothing runs until the test
// steps frames, so the store can be prepared first. Every wait is bounded in simulated time
// and a launch that never opens its first screen fails the test.
class SceneLaunch {
  public:
    static constexpr double kStartLimitSeconds = 30.0;

    explicit SceneLaunch(HeadlessPlatform::Options options = ShippedContent())
        : ui(std::move(options), GameComponents::Register) {}
    virtual ~SceneLaunch() = default;
    SceneLaunch(const SceneLaunch&) = delete;
    SceneLaunch& operator=(const SceneLaunch&) = delete;

    void Load() { ui.Load(GameScene::kLayout); }
    // Loads the scene and steps frames until the first screen is open.
    void Launch() {
        Load();
        const bool opened = StepUntil([this] { return FirstScreenOpen(); }, kStartLimitSeconds);
        EXPECT_TRUE(opened) << "the first screen did not open within " << kStartLimitSeconds
                            << " s:\n"
                            << ::testing::PrintToString(ui.Log().Texts());
    }
    // Steps frames until `done` holds, at most `seconds` of simulated time; false when it
    // never did.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const int limit = static_cast<int>(seconds / FrameLoop::kFixedFrameSeconds);
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            ui.Step();
        }
        return done();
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
        const auto lines = ui.Log().Texts();
        const auto found = std::find(lines.begin(), lines.end(), text);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    GameStateReset reset;
    mutable SceneHarness ui;
};

} // namespace partida::gametest
