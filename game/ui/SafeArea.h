#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/services/SafeAreaRect.h"
#include "engine/services/ScreenOrientation.h"
#include "engine/ui/Canvas.h"

namespace partida {

class RectTransform;
template <typename T> class TypeBuilder;

// Keeps its panel inside the device's safe area (the part of the screen no notch or rounded
// corner covers) by setting the panel's anchors to the safe area's share of the canvas's pixel
// rectangle; it re-fits in the frame in which the safe area or the orientation changes.
class SafeArea : public Component {
  public:
    // The root drawing surface the anchors are measured against; needed before the first frame.
    Ref<Canvas> canvas;

    static void Describe(TypeBuilder<SafeArea>& type);

  protected:
    void OnFirstFrame() override;
    void OnFrame(float deltaSeconds) override;

  private:
    void ApplySafeArea();

    RectTransform* panelSafeArea_ = nullptr;
    SafeAreaRect currentSafeArea_;
    ScreenOrientation currentOrientation_ = ScreenOrientation::Portrait;
    bool reportedMissingCanvas_ = false;
};

} // namespace partida
