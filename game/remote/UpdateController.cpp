/*
 * Compares the installed version with a minimum from the remote configuration and shows the update
 * popup when it is too low. BeginCheck waits for the app services, subscribes to the fetch and
 * starts it; the answer arrives in SetConfigValues, which stores the minimum and calls
 * CheckVersion. Failed services, an answer of another origin or an unreadable version end in a log
 * line without a popup.
 */
#include "game/remote/UpdateController.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AppServices.h"
#include "engine/services/DeviceServices.h"
#include "game/remote/UpdatePopup.h"
#include "game/startup/GameManager.h"
#include "game/ui/Utils.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace partida {

namespace {

using Version = std::array<std::int64_t, 4>;
// Checked after each digit, this limit keeps the running value far inside 64 bits: it never
// exceeds 2147483647 * 10 + 9.
constexpr std::int64_t kMaxComponent = 2147483647;
// Given components are never negative, so -1 sorts below all of them.
constexpr std::int64_t kNotGiven = -1;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Trims both ends, drops one "+" and then accepts digits only: " +12 " gives 12, while "+ 1", "-1"
// and blank text give none.
std::optional<std::int64_t> ParseComponent(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kMaxComponent) return std::nullopt;
    }
    return value;
}

// Fills the components from the left, so "1.4" becomes 1, 4, -1, -1. A single number is refused,
// and so is a trailing dot, which leaves an empty last component.
std::optional<Version> ParseVersion(std::string_view text) {
    Version version{kNotGiven, kNotGiven, kNotGiven, kNotGiven};
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        // Tested before the next write, so a fifth component is refused instead of running past
        // the array.
        if (count == version.size()) return std::nullopt;
        const auto component = ParseComponent(text.substr(0, dot));
        if (!component) return std::nullopt;
        version[count++] = *component;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

// The app services' outcome, set by a completion that may come on a worker thread.
struct InitializationFlags {
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
};

} // namespace

void UpdateController::Describe(TypeBuilder<UpdateController>& type) {
    type.Field("updatePopup", &UpdateController::updatePopup)
        .Field("notice", &UpdateController::notice_)
        .Operation("Update_Click", &UpdateController::Update_Click)
        .Operation("CheckVersion", &UpdateController::CheckVersion);
}

void UpdateController::OnFirstFrame() {
    StartTask(BeginCheck());
}

Task UpdateController::BeginCheck() {
    // Shared by the completion and the waiting task, so the flags live until both have let go of
    // them.
    auto flags = std::make_shared<InitializationFlags>();
    Platform::Current().App().InitializeAsync("production",
                                              [flags](const AppServices::Result& result) {
                                                  // Written before `done`: once the waiting task sees
                                                  // `done`, `failed` already holds the outcome.
                                                  flags->failed = !result.ok;
                                                  flags->done = true;
                                              });
    // Named, not a temporary: g++ 12 destroys a capturing lambda temporary in co_await twice.
    const auto settled = [flags] { return flags->done.load(); };
    co_await Task::Until(settled);
    if (flags->failed) {
        Log::Warning("Version check skipped: the app services did not initialize.");
        co_return;
    }
    RemoteConfig& config = Platform::Current().Config();
    // The service keeps its subscribers for the run; this controller may go first.
    config.SubscribeFetchCompleted([self = Ref<UpdateController>(this)](const auto& response) {
        if (UpdateController* controller = self.Get()) controller->SetConfigValues(response);
    });
    // Started after the subscription, so that even an immediate answer finds its handler.
    config.FetchAsync({}, {});
}

void UpdateController::SetConfigValues(const RemoteConfig::Response& response) {
    if (response.origin != ConfigOrigin::Remote) {
        Log::Error("No se pudo obtener la configuración remota. Usando valores predeterminados.");
        return;
    }
    // Without a configured value the minimum is "0.0.0", which an installed "1.0.0" passes.
    minAcceptedVersion = Platform::Current().Config().GetString("minAcceptedVersion", "0.0.0");
    CheckVersion();
}

void UpdateController::CheckVersion() {
    const std::string current = Platform::Current().Device().AppVersion();
    const auto upToDate = IsVersionGreaterOrEqual(current, minAcceptedVersion);
    // Tests whether there is a result at all; the comparison itself is read from *upToDate below.
    if (!upToDate) {
        Log::Warning("Version check skipped: \"" + current + "\" or \"" + minAcceptedVersion +
                     "\" is not a version.");
        return;
    }
    if (*upToDate) {
        Log::Info("La versión de la app está actualizada. Current version: " + current +
                  " - Min version: " + minAcceptedVersion);
        return;
    }
    Log::Info("La versión de la app necesita actualizarse.");
    if (UpdatePopup* popup = updatePopup.Get()) {
        popup->Show();
    } else {
        Log::Error("UpdateController has no update popup to show.");
    }
}

void UpdateController::Update_Click() {
    DeviceServices& device = Platform::Current().Device();
    // Captures the notice reference alone, so the callback does not need the controller to exist
    // still.
    Utils::OpenLink(kStorePrefix + device.PackageIdentifier(), [notice = notice_] {
        if (NoticeToast* toast = notice.Get())
            toast->ShowText(GameManager::GetLocalizedText("link_failed_notice"));
    });
}

std::optional<bool> UpdateController::IsVersionGreaterOrEqual(std::string_view current,
                                                              std::string_view min) {
    const auto installed = ParseVersion(current);
    const auto minimum = ParseVersion(min);
    if (!installed || !minimum) return std::nullopt;
    // Arrays compare component by component from the left, as numbers: 1.10.0 is above 1.9.3
    // because 10 exceeds 9, though as text it would sort below.
    return *installed >= *minimum;
}

} // namespace partida
