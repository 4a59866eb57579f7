/*
 * Starts the real scene on a chosen set of stored values and reads back what it leaves there, so
 * that tests can chain launches. The values become a memory store, the store goes into the
 * platform options, and the options build the scene, which then runs until input gets through.
 */
#pragma once

#include "../SceneLaunch.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/DefaultRemoteConfig.h"
#include "engine/services/LocalAppServices.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/OpacityGroup.h"
#include "game/GameComponents.h"
#include "game/popups/ErrorPopup.h"
#include "game/startup/GameScene.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace partida::menutest {

// What a launch leaves in the preference store, to hand to the next launch.
using StoredValues = std::map<std::string, std::variant<std::string, int>>;

inline std::unique_ptr<PreferenceStore> StoreWith(const StoredValues& values) {
    auto store = std::make_unique<MemoryPreferenceStore>();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            store->SetString(key, *text);
        } else {
            store->SetInt(key, std::get<int>(value));
        }
    }
    return store;
}

inline HeadlessPlatform::Options RealContent(const StoredValues& stored) {
    auto options = HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources");
    // The options take ownership of the store and both services. The caller's map is only copied
    // from, so it can start several launches.
    options.prefs = StoreWith(stored);
    options.appServices = std::make_unique<LocalAppServices>();
    options.remoteConfig = std::make_unique<DefaultRemoteConfig>();
    return options;
}

// One launch of the real scene on the shipped content, run until the start-up has opened its
// first screen and the loading overlay has faded away.
class MenuLaunch : public gametest::SceneLaunch {
  public:
    // ASSERT macros cannot be used in a constructor, so a launch that stays blocked is reported
    // and the test goes on.
    explicit MenuLaunch(const StoredValues& stored = {}) : SceneLaunch(RealContent(stored)) {
        Launch();
        EXPECT_TRUE(StepUntil([this] { return !Overlay().BlocksInput(); }))
            << "the loading overlay never let input through";
        ui.Step();
    }

    RecordingAnalytics& Events() { return ui.Analytics(); }
    int Count(std::string_view event) { return Events().Count(event); }

    StoredValues Stored(std::initializer_list<const char*> keys) {
        StoredValues values;
        PreferenceStore& prefs = ui.Prefs();
        for (const char* key : keys) {
            // A missing key stays missing in the next launch instead of turning up with a default.
            if (!prefs.HasKey(key)) continue;
            // The type is not known from the key, so text is tried first: fr_FR is kept as text,
            // while CarouselShown gives no text and is read as the integer 1.
            const std::string text = prefs.GetString(key);
            if (!text.empty()) {
                values[key] = text;
            } else {
                values[key] = prefs.GetInt(key);
            }
        }
        return values;
    }
};

} // namespace partida::menutest
