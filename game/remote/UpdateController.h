#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/services/RemoteConfig.h"
#include "game/popups/NoticeToast.h"

#include <optional>
#include <string>
#include <string_view>

namespace partida {

class UpdatePopup;
template <typename T> class TypeBuilder;

// The minimum-version check: before its first frame it initialises the app services, then
// fetches the remote configuration; only an answer of remote origin leads to a check, and an
// installed version below "minAcceptedVersion" shows the update popup.
class UpdateController final : public Component {
  public:
    static constexpr const char* kStorePrefix = "market://details?id=";

    // Handler of the remote configuration's fetch-completed event.
    void SetConfigValues(const RemoteConfig::Response& response);
    void CheckVersion();
    // Opens the app's page in the store.
    void Update_Click();

    // Whether `current` is at least `min`, or none when either is not a version: 2 to 4
    // "."-separated decimal components from 0 to 2^31 - 1, each with optional white space
    // around it and an optional leading "+". A build or revision left out counts as -1, below
    // every given one, so "1.4" is below "1.4.0".
    static std::optional<bool> IsVersionGreaterOrEqual(std::string_view current,
                                                       std::string_view min);

    static void Describe(TypeBuilder<UpdateController>& type);

    Ref<UpdatePopup> updatePopup;
    std::string minAcceptedVersion;

  protected:
    void OnFirstFrame() override;

  private:
    Task BeginCheck();
    // Tells that the store link could not be opened.
    Ref<NoticeToast> notice_;
};

} // namespace partida
