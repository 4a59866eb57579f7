/*
 * Scrolls by changing the content's anchoredPosition. Measure puts the content and viewport boxes
 * in the viewport's own coordinates; from these, OffsetTo turns a normalized position into a move,
 * and Clamp pulls a free move back to the edges. During a drag, OnFrame collects samples that
 * OnEndDrag turns into velocity_, which later frames spend through Fling. OnFrame advances only
 * one of drag sampling, fling and glide at a time, and a press, a wheel step or a set position
 * clears the last two.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace partida {

Element* ScrollView::Viewport() const {
    Element* viewport = viewport_.Get();
    return viewport ? viewport : &GetElement();
}

bool ScrollView::Measure(Bounds& bounds) const {
    Element* content = Content();
    Element* viewport = Viewport();
    // The content's position is relative to its parent, so the two boxes can be compared only when
    // that parent is the viewport.
    if (!content || content->Parent() != viewport) return false;
    const RectTransform& c = content->Transform();
    const RectTransform& v = viewport->Transform();
    // Gives the content's lower-left corner in the viewport's coordinates. The content's scale
    // counts here, while the viewport's own does not, as the measuring is done inside it.
    bounds.contentMin = c.LocalPosition() + c.LocalMin() * c.scale;
    bounds.contentSize = c.Size() * c.scale;
    bounds.viewMin = v.LocalMin();
    bounds.viewSize = v.Size();
    return true;
}

Vec2 ScrollView::NormalizedPosition() const {
    Bounds b;
    if (!Measure(b)) return {0.0f, 1.0f};
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize, float fits) {
        // With a view from 0 to 400 and content 1000 long, 600 is hidden: contentMin -600 gives 1,
        // -150 gives 0.25. Content that fits has no range to divide by, so it reports its resting
        // end, left or top.
        const float hidden = contentSize - viewSize;
        if (hidden <= 0.0f) return fits;
        return std::clamp((viewMin - contentMin) / hidden, 0.0f, 1.0f);
    };
    return {axis(b.contentMin.x, b.contentSize.x, b.viewMin.x, b.viewSize.x, 0.0f),
            axis(b.contentMin.y, b.contentSize.y, b.viewMin.y, b.viewSize.y, 1.0f)};
}

Vec2 ScrollView::OffsetTo(const Bounds& b, Vec2 position) const {
    const Vec2 hidden = b.contentSize - b.viewSize;
    auto along = [this](float value, float hiddenOnAxis) {
        if (hiddenOnAxis <= 0.0f && centerWhenFits_) return 0.5f;
        return std::clamp(value, 0.0f, 1.0f);
    };
    // The inverse of NormalizedPosition: 600 hidden at 0.25 puts the content's minimum 150 below
    // the view's. It also works when the content fits: 300 in 400 gives hidden -100, so position 1
    // moves the minimum up by 100 and the tops meet.
    const Vec2 wantedMin =
        b.viewMin - hidden * Vec2{along(position.x, hidden.x), along(position.y, hidden.y)};
    Vec2 offset = wantedMin - b.contentMin;
    if (!horizontal_) offset.x = 0.0f;
    if (!vertical_) offset.y = 0.0f;
    return offset;
}

Vec2 ScrollView::HiddenBefore() const {
    Bounds b;
    if (!Measure(b)) return {};
    // y runs up, so "before" compares top edges. With a view from 0 to 400 and content from -500
    // to 500, 100 lies before and 500 after.
    return {std::max(0.0f, b.viewMin.x - b.contentMin.x),
            std::max(0.0f, (b.contentMin.y + b.contentSize.y) - (b.viewMin.y + b.viewSize.y))};
}

Vec2 ScrollView::HiddenAfter() const {
    Bounds b;
    if (!Measure(b)) return {};
    return {std::max(0.0f, (b.contentMin.x + b.contentSize.x) - (b.viewMin.x + b.viewSize.x)),
            std::max(0.0f, b.viewMin.y - b.contentMin.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    velocity_ = {};
    glideSeconds_ = 0.0f;
    GetScene().ForceLayout();
    Bounds b;
    if (!Measure(b)) return;
    // A successful Measure proves that content_ is set, so it is used without another check.
    content_->Transform().anchoredPosition += OffsetTo(b, position);
}

void ScrollView::ScrollIntoView(const Element& item, float seconds) {
    velocity_ = {};
    glideSeconds_ = 0.0f;
    GetScene().ForceLayout();
    Bounds b;
    Element* content = Content();
    if (!Measure(b) || !content) return;
    const float height = DrawList::kCanvasHeight;
    const Rect box = content->Transform().CanvasBounds(height);
    const Rect at = item.Transform().CanvasBounds(height);
    const Rect view = Viewport()->Transform().CanvasBounds(height);
    // From the content's left and top edges, in canvas units, to the item's middle.
    const Vec2 middle{at.x + at.width / 2.0f - box.x, at.y + at.height / 2.0f - box.y};
    const Vec2 hidden{box.width - view.width, box.height - view.height};
    // Centres the item as a normalized position; y is flipped because canvas bounds run down. With
    // content 1000, view 400 and an item middle 500 below the top, y is 1 - 300 / 600 = 0.5. Items
    // near an end give values outside 0 to 1, which OffsetTo clamps.
    const Vec2 wanted{hidden.x > 0.0f ? (middle.x - view.width / 2.0f) / hidden.x : 0.0f,
                      hidden.y > 0.0f ? 1.0f - (middle.y - view.height / 2.0f) / hidden.y : 1.0f};
    const Vec2 offset = OffsetTo(b, wanted);
    glideFrom_ = content_->Transform().anchoredPosition;
    glideTo_ = glideFrom_ + offset;
    // glideSeconds_ is still 0 here, so an immediate move leaves no glide running.
    if (seconds <= 0.0f || offset == Vec2{}) {
        content_->Transform().anchoredPosition = glideTo_;
        return;
    }
    glideTime_ = 0.0f;
    glideSeconds_ = seconds;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    const bool wasVertical = vertical_;
    const bool wasHorizontal = horizontal_;
    // The flags are switched for this one call so that OffsetTo zeroes the other axis, and so that
    // the position applies even if vertical scrolling is off.
    vertical_ = true;
    horizontal_ = false;
    SetNormalizedPosition({0.0f, position});
    vertical_ = wasVertical;
    horizontal_ = wasHorizontal;
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    const bool wasVertical = vertical_;
    const bool wasHorizontal = horizontal_;
    vertical_ = false;
    horizontal_ = true;
    SetNormalizedPosition({position, 0.0f});
    vertical_ = wasVertical;
    horizontal_ = wasHorizontal;
}

bool ScrollView::OnPress() {
    // Read before velocity_ is cleared, since IsFlinging looks at it. A glide is stopped too but
    // is not reported.
    const bool stopped = IsFlinging();
    velocity_ = {};
    glideSeconds_ = 0.0f;
    return stopped;
}

void ScrollView::OnBeginDrag(const PointerData&) {
    velocity_ = {};
    glideSeconds_ = 0.0f;
    samples_.clear();
    movedThisFrame_ = {};
    dragging_ = true;
    if (Element* content = Content()) dragStart_ = content->Transform().anchoredPosition;
}

void ScrollView::OnDrag(const PointerData& pointer) {
    Element* content = Content();
    if (!content) return;
    const Vec2 before = content->Transform().anchoredPosition;
    // Measured from the press and added to dragStart_, not summed event by event. A pointer that
    // pulled past an edge must therefore come back to where the edge was reached before the
    // content follows again.
    const Vec2 moved = pointer.position - pointer.pressPosition;
    // Pointer units run down the screen; the content's run up.
    content->Transform().anchoredPosition =
        dragStart_ + Vec2{horizontal_ ? moved.x : 0.0f, vertical_ ? -moved.y : 0.0f};
    Clamp();
    // Counts the move after clamping, so pulling against an edge builds up no fling speed.
    movedThisFrame_ += content->Transform().anchoredPosition - before;
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
    // Applies the release position first, so the last movement counts towards the speed.
    OnDrag(pointer);
    dragging_ = false;
    float seconds = 0.0f;
    Vec2 moved = movedThisFrame_;
    for (const Sample& sample : samples_) {
        seconds += sample.seconds;
        moved += sample.moved;
    }
    samples_.clear();
    movedThisFrame_ = {};
    // No sampled time means no frame ran during the drag, so there is no speed to work out.
    if (seconds <= 0.0f) return;
    const Vec2 velocity = moved * (1.0f / seconds);
    const float speed = std::hypot(velocity.x, velocity.y);
    if (speed < kMinFlingSpeed) return;
    // Caps the speed but keeps the direction: 10000 is scaled by 0.8. The check above also rules
    // out dividing by zero.
    velocity_ = velocity * (std::min(speed, kMaxFlingSpeed) / speed);
}

void ScrollView::OnWheel(Vec2 steps) {
    velocity_ = {};
    glideSeconds_ = 0.0f;
    MoveContent(
        {horizontal_ ? -steps.x * wheelStep_ : 0.0f, vertical_ ? -steps.y * wheelStep_ : 0.0f});
}

void ScrollView::OnFrame(float deltaSeconds) {
    if (dragging_)
        SampleDrag(deltaSeconds);
    else if (IsFlinging())
        Fling(deltaSeconds);
    else if (IsGliding())
        Glide(deltaSeconds);
}

void ScrollView::Glide(float deltaSeconds) {
    glideTime_ += deltaSeconds;
    const float t = std::clamp(glideTime_ / glideSeconds_, 0.0f, 1.0f);
    // Starts and ends slowly: t = 0.25 gives about 0.16. At t = 1 it is exactly 1, so the glide
    // ends on glideTo_.
    const float eased = t * t * (3.0f - 2.0f * t);
    content_->Transform().anchoredPosition = glideFrom_ + (glideTo_ - glideFrom_) * eased;
    if (t >= 1.0f) {
        glideSeconds_ = 0.0f;
        return;
    }
    GetScene().NoteAnimating();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    samples_.clear();
    velocity_ = {};
    glideSeconds_ = 0.0f;
}

// Keeps the moves of the last kFlingWindow seconds; a finger at rest adds empty frames.
void ScrollView::SampleDrag(float deltaSeconds) {
    samples_.push_back({deltaSeconds, movedThisFrame_});
    movedThisFrame_ = {};
    float seconds = 0.0f;
    for (const Sample& sample : samples_)
        seconds += sample.seconds;
    // Drops the oldest sample only while the rest still cover the window. With frames of 0.04 s,
    // three are kept, and a fourth pushes the first out because 0.12 s remains. One sample stays
    // even if its frame was very long.
    while (samples_.size() > 1 && seconds - samples_.front().seconds >= kFlingWindow) {
        seconds -= samples_.front().seconds;
        samples_.erase(samples_.begin());
    }
}

void ScrollView::Fling(float deltaSeconds) {
    const Vec2 wanted = velocity_ * deltaSeconds;
    const Vec2 moved = MoveContent(wanted);
    // An edge stops the axis it was reached on.
    if (std::abs(moved.x - wanted.x) > 0.01f) velocity_.x = 0.0f;
    if (std::abs(moved.y - wanted.y) > 0.01f) velocity_.y = 0.0f;
    // Raising to the elapsed time makes the slowing independent of the frame rate: 1000 falls to
    // 135 after one second, whether in one step or in many.
    velocity_ = velocity_ * std::pow(kDeceleration, deltaSeconds);
    if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) velocity_ = {};
    if (IsFlinging()) GetScene().NoteAnimating();
}

Vec2 ScrollView::MoveContent(Vec2 offset) {
    Element* content = Content();
    if (!content) return {};
    const Vec2 before = content->Transform().anchoredPosition;
    content->Transform().anchoredPosition += offset;
    Clamp();
    return content->Transform().anchoredPosition - before;
}

void ScrollView::Clamp() {
    Bounds b;
    if (!Measure(b)) return;
    const bool centered = centerWhenFits_;
    auto correction = [centered](float contentMin, float contentSize, float viewMin, float viewSize,
                                 bool alignEnd) {
        if (contentSize <= viewSize) {
            // Content that fits stands at the start (left) or at the top, or in the middle.
            if (centered) return (viewMin + viewSize / 2.0f) - (contentMin + contentSize / 2.0f);
            return alignEnd ? (viewMin + viewSize) - (contentMin + contentSize)
                            : viewMin - contentMin;
        }
        // Longer content may not leave a gap at either end. For a view from 0 to 400 and content
        // 1000 long, a minimum of 50 is corrected by -50, and one of -700, which ends at 300, by
        // +100.
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMin + contentSize < viewMin + viewSize)
            return (viewMin + viewSize) - (contentMin + contentSize);
        return 0.0f;
    };
    // y aligns at its end because the top is the larger y; x aligns at its start, the left.
    Vec2 offset{correction(b.contentMin.x, b.contentSize.x, b.viewMin.x, b.viewSize.x, false),
                correction(b.contentMin.y, b.contentSize.y, b.viewMin.y, b.viewSize.y, true)};
    if (!horizontal_) offset.x = 0.0f;
    if (!vertical_) offset.y = 0.0f;
    content_->Transform().anchoredPosition += offset;
}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content_)
        .Field("viewport", &ScrollView::viewport_)
        .Field("horizontal", &ScrollView::horizontal_)
        .Field("vertical", &ScrollView::vertical_)
        .Field("wheelStep", &ScrollView::wheelStep_)
        .Field("centerWhenFits", &ScrollView::centerWhenFits_)
        .Operation("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition)
        .Operation("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition);
}

} // namespace partida
