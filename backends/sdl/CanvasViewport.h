#pragma once

#include "engine/core/Rect.h"

namespace partida {

// Where the 1080 x 1920 reference canvas lands in an output of some pixel size: scaled to fit
// whole, centred, with bars where the aspects differ.
class CanvasViewport {
  public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    static CanvasViewport Fit(int pixelWidth, int pixelHeight);

    // Pixels per canvas unit.
    float Scale() const { return scale_; }
    // The canvas in output pixels.
    Rect CanvasPixels() const;
    Rect ToPixels(const Rect& canvas) const;
    Point ToPixels(Point canvas) const;
    Point ToCanvas(Point pixels) const;
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }

  private:
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float scale_ = 1.0f;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
};

} // namespace partida
