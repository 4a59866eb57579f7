#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

namespace partida {

class Label;
class OpacityGroup;
template <typename T> class TypeBuilder;

// A short notice across the screen that tells the players something went wrong without
// stopping the game: it fades in, stays a few seconds and fades out, and taps pass through it.
// A new notice replaces the one shown.
class NoticeToast final : public Component {
  public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kShownSeconds = 3.5f;

    // The interface text of `key` in the current language.
    void ShowKey(const std::string& key);
    void ShowText(std::string text);
    bool Showing() const;

    static void Describe(TypeBuilder<NoticeToast>& type);

  protected:
    void OnEnable() override;

  private:
    Task Run(std::uint32_t generation);
    void SetAlpha(float alpha);

    Ref<Label> text_;
    Ref<OpacityGroup> group_;
    std::uint32_t generation_ = 0;
};

} // namespace partida
