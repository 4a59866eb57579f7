/*
 * Changes an image's picture through a chain of tasks: each Cycle waits, sets one picture and
 * starts the next Cycle.
 */
#include "game/popups/ChangeBetweenSprites.h"

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace partida {

void ChangeBetweenSprites::OnFirstFrame() {
    image_ = GetComponent<Image>();
    StartTask(Cycle());
}

Task ChangeBetweenSprites::Cycle() {
    // Each task counts from zero, so time beyond kDuration is not carried over to the next change.
    float elapsed = 0.0f;
    do {
        elapsed += GetScene().Frames().DeltaTime();
        co_await Task::NextFrame();
    } while (elapsed < kDuration);
    // An empty list has nothing to show: the cycling stops at its first change.
    if (sprites_.empty() || !image_) co_return;
    image_->SetPicture(sprites_[static_cast<std::size_t>(idx_)]);
    // With three pictures the index runs 0, 1, 2, 0.
    idx_ = (idx_ + 1) % static_cast<int>(sprites_.size());
    StartTask(Cycle());
}

void ChangeBetweenSprites::Describe(TypeBuilder<ChangeBetweenSprites>& type) {
    type.Field("sprites", &ChangeBetweenSprites::sprites_);
}

} // namespace partida
