/*
 * Decides, command by command, whether a draw command can touch the clip in force. The top of the
 * stack is already cut by everything below it, so a test looks at the top alone. Answers hold only
 * if the list's clip commands have passed through Visible in order after a Reset. Tests use
 * upright boxes, so a turned shape may be kept though only an empty corner of its box meets the
 * clip.
 */
#include "backends/sdl/DrawCull.h"

#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace partida {

namespace {

// Strict comparisons leave out rectangles that merely share an edge: an image ending at x = 100
// misses a clip starting there.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

} // namespace

void DrawCull::Reset() {
    clips_.assign(1, Rect{0.0f, 0.0f, DrawList::kCanvasWidth, DrawList::kCanvasHeight});
}

Rect DrawCull::Bounds(const DrawCommand& command) {
    const Rect& r = command.rect;
    if (command.rotation == 0.0f) return r;
    const float angle = command.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float pivotX = r.x + command.pivotX * r.width;
    const float pivotY = r.y + command.pivotY * r.height;
    // The box grows outward from the pivot. A 100 by 20 rectangle at the origin, turned 90 degrees
    // about its middle (50, 10), spans x 40 to 60 and y -40 to 60.
    float left = pivotX;
    float top = pivotY;
    float right = pivotX;
    float bottom = pivotY;
    for (const float x : {r.x, r.x + r.width}) {
        for (const float y : {r.y, r.y + r.height}) {
            const float dx = x - pivotX;
            const float dy = y - pivotY;
            const float turnedX = pivotX + dx * cosine - dy * sine;
            const float turnedY = pivotY + dx * sine + dy * cosine;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            top = std::min(top, turnedY);
            bottom = std::max(bottom, turnedY);
        }
    }
    return Rect{left, top, right - left, bottom - top};
}

bool DrawCull::Visible(const DrawCommand& command) {
    switch (command.kind) {
    case DrawCommand::Kind::PushClip:
        clips_.push_back(Intersect(clips_.back(), command.rect));
        return true;
    case DrawCommand::Kind::PopClip:
        // An unmatched pop would lift the canvas itself.
        if (clips_.size() > 1) clips_.pop_back();
        return true;
    case DrawCommand::Kind::Image:
        return Overlap(Bounds(command), clips_.back());
    case DrawCommand::Kind::Text: {
        Rect bounds = Bounds(command);
        // A box 100 wide at font size 20 gets 120 of slack on each side, so 340 is tested.
        const float slackX = bounds.width + command.fontSize;
        const float slackY = bounds.height + command.fontSize;
        bounds = Rect{bounds.x - slackX, bounds.y - slackY, bounds.width + 2.0f * slackX,
                      bounds.height + 2.0f * slackY};
        return Overlap(bounds, clips_.back());
    }
    }
    return true;
}

} // namespace partida
