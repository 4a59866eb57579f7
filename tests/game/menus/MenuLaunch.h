#pragma once

#include "../GameTestSupport.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/AppServices.h"
#include "engine/services/DefaultRemoteConfig.h"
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

// Completes at once, so every launch takes the same frames.
class InstantAppServices final : public AppServices {
  public:
    void InitializeAsync(const std::string&, Completion completion) override { completion({}); }
};

inline void ResetSingletons() {
    gametest::GameStateReset::ResetAll();
    ErrorPopup::ResetForTests();
}

inline HeadlessPlatform::Options RealContent(const StoredValues& stored) {
    ResetSingletons();
    auto options = HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources");
    options.prefs = StoreWith(stored);
    options.appServices = std::make_unique<InstantAppServices>();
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
        for (int frame = 0; frame < 600 && overlay && overlay->BlocksInput(); ++frame)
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
