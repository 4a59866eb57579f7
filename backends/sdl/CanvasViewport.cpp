/*
 * Fits the canvas into an output and converts between the two. Fit works out one scale and two
 * offsets, and the conversions apply them in either direction.
 */
#include "backends/sdl/CanvasViewport.h"

#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>

namespace partida {

CanvasViewport CanvasViewport::Fit(int pixelWidth, int pixelHeight) {
    CanvasViewport viewport;
    // At least one pixel each way keeps the scale above zero, since ToCanvas divides by it.
    viewport.pixelWidth_ = std::max(pixelWidth, 1);
    viewport.pixelHeight_ = std::max(pixelHeight, 1);
    // The smaller ratio lets the whole canvas fit. For 1920 x 1080 pixels that is 0.5625, so the
    // canvas is 607.5 pixels wide and starts at floor(656.25) = 656.
    viewport.scale_ = std::min(static_cast<float>(viewport.pixelWidth_) / DrawList::kCanvasWidth,
                               static_cast<float>(viewport.pixelHeight_) / DrawList::kCanvasHeight);
    // Whole-pixel offsets keep text crisp and the bars even.
    viewport.offsetX_ =
        std::floor((viewport.pixelWidth_ - DrawList::kCanvasWidth * viewport.scale_) / 2.0f);
    viewport.offsetY_ =
        std::floor((viewport.pixelHeight_ - DrawList::kCanvasHeight * viewport.scale_) / 2.0f);
    return viewport;
}

Rect CanvasViewport::CanvasPixels() const {
    return ToPixels(Rect{0.0f, 0.0f, DrawList::kCanvasWidth, DrawList::kCanvasHeight});
}

Rect CanvasViewport::ToPixels(const Rect& canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_, canvas.width * scale_,
            canvas.height * scale_};
}

CanvasViewport::Point CanvasViewport::ToPixels(Point canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_};
}

// Nothing is clamped: a point on a bar comes out beyond the canvas edges.
CanvasViewport::Point CanvasViewport::ToCanvas(Point pixels) const {
    return {(pixels.x - offsetX_) / scale_, (pixels.y - offsetY_) / scale_};
}

} // namespace partida
