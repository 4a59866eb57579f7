#pragma once

#include "../GameTestSupport.h"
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

#include <chrono>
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

inline void ResetSingletons() {
    gametest::GameStateReset::ResetAll();
    ErrorPopup::ResetForTests();
}

inline HeadlessPlatform::Options RealContent(const StoredValues& stored) {
    ResetSingletons();
    auto options = HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources");
    options.prefs = StoreWith(stored);
    options.appServices = std::make_unique<LocalAppServices>();
    options.remoteConfig = std::make_unique<DefaultRemoteConfig>();
    return options;
}

// One launch of the real scene on the shipped content, run until the start-up has opened its
// first screen and the loading overlay has faded away.
class MenuLaunch {
  public:
    explicit MenuLaunch(const StoredValues& stored = {})
        : ui(RealContent(stored), GameComponents::Register) {
        ui.Load(GameScene::kLayout);
        const auto* overlay = ui.Get<OpacityGroup>("Scene/Loading");
        // The app services answer on a worker thread: bound the wait in real time, not frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (overlay && overlay->BlocksInput() && std::chrono::steady_clock::now() < deadline)
            ui.Step();
        ui.Step();
    }
    ~MenuLaunch() { ResetSingletons(); }
    MenuLaunch(const MenuLaunch&) = delete;
    MenuLaunch& operator=(const MenuLaunch&) = delete;

    bool Shown(std::string_view path) const {
        const Element* element = ui.Find(path);
        return element && element->ActiveInHierarchy();
    }
    RecordingAnalytics& Events() { return ui.Analytics(); }
    int Count(std::string_view event) { return Events().Count(event); }

    StoredValues Stored(std::initializer_list<const char*> keys) {
        StoredValues values;
        PreferenceStore& prefs = ui.Prefs();
        for (const char* key : keys) {
            if (!prefs.HasKey(key)) continue;
            const std::string text = prefs.GetString(key);
            if (!text.empty()) {
                values[key] = text;
            } else {
                values[key] = prefs.GetInt(key);
            }
        }
        return values;
    }

    SceneHarness ui;
};

} // namespace partida::menutest
