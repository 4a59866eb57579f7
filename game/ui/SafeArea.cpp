/*
 * Polls the device once a frame and rewrites the panel's anchors when the reported area or
 * orientation differs from the last one recorded. The first frame finds the panel's transform and
 * makes the first fit. Both paths end in ApplySafeArea, which records what it fitted to, so later
 * frames compare against that.
 */
#include "game/ui/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/DeviceServices.h"

namespace partida {

void SafeArea::OnFirstFrame() {
    panelSafeArea_ = &GetElement().Transform();
    const DeviceServices& device = Platform::Current().Device();
    currentOrientation_ = device.Orientation();
    currentSafeArea_ = device.SafeArea();
    ApplySafeArea();
}

void SafeArea::OnFrame(float) {
    const DeviceServices& device = Platform::Current().Device();
    if (device.Orientation() != currentOrientation_ || device.SafeArea() != currentSafeArea_)
        ApplySafeArea();
}

void SafeArea::ApplySafeArea() {
    // The transform is set in OnFirstFrame; before that there is no panel to fit.
    if (!panelSafeArea_) return;
    const DeviceServices& device = Platform::Current().Device();
    const SafeAreaRect area = device.SafeArea();
    currentOrientation_ = device.Orientation();
    currentSafeArea_ = area;
    const Canvas* surface = canvas.Get();
    const Rect pixels = surface ? surface->PixelRect() : Rect{};
    // Guards the divisions below: without a canvas the rectangle is empty, and a zero size would
    // give unusable anchors.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) {
        // The flag limits the error to one report per component.
        if (!reportedMissingCanvas_)
            Log::Error("SafeArea on " + GetElement().Path() + " has no canvas");
        reportedMissingCanvas_ = true;
        return;
    }
    // Anchors are fractions of the canvas: an area at (0, 100) sized 1000 x 1800 on a 1000 x 2000
    // canvas gives min (0, 0.05) and max (1, 0.95).
    panelSafeArea_->anchorMin = {area.x / pixels.width, area.y / pixels.height};
    panelSafeArea_->anchorMax = {(area.x + area.width) / pixels.width,
                                 (area.y + area.height) / pixels.height};
}

void SafeArea::Describe(TypeBuilder<SafeArea>& type) {
    type.Field("canvas", &SafeArea::canvas);
}

} // namespace partida
