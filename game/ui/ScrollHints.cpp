/*
 * Scales two images' alphas by how much scroll content lies hidden beyond either end. The first
 * frame saves the alphas the images start with, and each animation pass computes from those saved
 * values, so the scaling does not build up from pass to pass.
 */
#include "game/ui/ScrollHints.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace partida {

void ScrollHints::Describe(TypeBuilder<ScrollHints>& type) {
    type.Field("scroll", &ScrollHints::scroll_)
        .Field("before", &ScrollHints::before_)
        .Field("after", &ScrollHints::after_)
        .Field("horizontal", &ScrollHints::horizontal_)
        .Field("fullAt", &ScrollHints::fullAt_);
}

void ScrollHints::OnFirstFrame() {
    // Must be read before the first OnAnimate call, which overwrites the images' alphas.
    if (before_) beforeAlpha_ = before_->GetColor().a;
    if (after_) afterAlpha_ = after_->GetColor().a;
    OnAnimate(0.0f);
}

void ScrollHints::OnAnimate(float /*deltaSeconds*/) {
    const ScrollView* scroll = scroll_.Get();
    if (!scroll) return;
    // With fullAt at 60, 30 hidden units give 0.5, so an image whose own alpha is 0.8 is drawn at
    // 0.4; 90 units clamp to 1.
    auto share = [this](float hidden) { return std::clamp(hidden / fullAt_, 0.0f, 1.0f); };
    const Vec2 before = scroll->HiddenBefore();
    const Vec2 after = scroll->HiddenAfter();
    if (before_) before_->SetAlpha(beforeAlpha_ * share(horizontal_ ? before.x : before.y));
    if (after_) after_->SetAlpha(afterAlpha_ * share(horizontal_ ? after.x : after.y));
}

} // namespace partida
