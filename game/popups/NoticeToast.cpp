/*
 * Shows a notice by fading an opacity group in and out over time. ShowText sets the label and
 * starts Run under a new generation number; a Run whose number is no longer the current one stops
 * writing the opacity, so overlapping notices do not fight over it.
 */
#include "game/popups/NoticeToast.h"

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/startup/GameManager.h"

#include <algorithm>

namespace partida {

void NoticeToast::Describe(TypeBuilder<NoticeToast>& type) {
    type.Field("text", &NoticeToast::text_)
        .Field("group", &NoticeToast::group_)
        .Operation("ShowKey",
                   [](NoticeToast& toast, const Argument& key) { toast.ShowKey(key.AsText()); });
}

// Keeps the toast invisible until a text is shown.
void NoticeToast::OnEnable() {
    SetAlpha(0.0f);
}

void NoticeToast::ShowKey(const std::string& key) {
    ShowText(GameManager::GetLocalizedText(key));
}

void NoticeToast::ShowText(std::string text) {
    if (Label* label = text_.Get()) label->SetText(std::move(text));
    StartTask(Run(++generation_));
}

bool NoticeToast::Showing() const {
    return group_ && group_->Alpha() > 0.0f;
}

Task NoticeToast::Run(std::uint32_t generation) {
    const float total = 2.0f * kFadeSeconds + kShownSeconds;
    float elapsed = 0.0f;
    // A newer notice takes over the fade; this one just ends.
    while (generation == generation_ && elapsed < total) {
        // The lower of two ramps, with a total of 4 s: at 0.125 s `in` gives 0.5, at 2 s both
        // exceed 1 and are clamped, at 3.9 s `out` gives 0.4.
        const float in = elapsed / kFadeSeconds;
        const float out = (total - elapsed) / kFadeSeconds;
        SetAlpha(std::clamp(std::min(in, out), 0.0f, 1.0f));
        co_await Task::NextFrame();
        elapsed += GetScene().Frames().DeltaTime();
    }
    // The last step in the loop still had an opacity above zero.
    if (generation == generation_) SetAlpha(0.0f);
}

void NoticeToast::SetAlpha(float alpha) {
    if (OpacityGroup* group = group_.Get()) group->SetAlpha(alpha);
}

} // namespace partida
