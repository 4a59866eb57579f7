/*
 * Binds each engine component class to the name layouts use for it. The names are literals
 * separate from the class names, so a class can be renamed without touching layouts, but changing
 * a string breaks layouts that use it.
 */
#include "engine/ui/EngineComponents.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/layout/HorizontalLayoutGroup.h"
#include "engine/layout/VerticalLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"

namespace partida {

// Call it before loading layouts that use these components; a new engine component needs its own
// line here.
void EngineComponents::Register(ComponentRegistry& registry) {
    registry.Add<Image>("Image");
    registry.Add<Label>("Label");
    registry.Add<RichLabel>("RichLabel");
    registry.Add<InputField>("InputField");
    registry.Add<Button>("Button");
    registry.Add<OpacityGroup>("OpacityGroup");
    registry.Add<ClipArea>("ClipArea");
    registry.Add<Canvas>("Canvas");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<AnimationPlayer>("AnimationPlayer");
}

} // namespace partida
