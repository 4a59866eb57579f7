#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class NoticeToast;
template <typename T> class TypeBuilder;

// Watches the preference store: when changes can no longer be saved (a full disk, a lock, a
// folder it may not write) the players are told once, and the store tries again every few
// seconds until it takes them; a later failure is told again.
class StoreWatch final : public Component {
  public:
    static constexpr float kRetrySeconds = 5.0f;
    static constexpr const char* kNoticeKey = "save_failed_notice";

    static void Describe(TypeBuilder<StoreWatch>& type);

  protected:
    void OnFrame(float deltaSeconds) override;

  private:
    Ref<NoticeToast> notice_;
    bool told_ = false;
    float sinceRetry_ = 0.0f;
};

} // namespace partida
