#pragma once

namespace partida {

class ComponentRegistry;

// Registers the engine's own components under their layout names: Image, Label, RichLabel,
// InputField, Button, OpacityGroup, ClipArea, Canvas, ScrollView, HorizontalLayoutGroup,
// VerticalLayoutGroup, AnimationPlayer.
class EngineComponents {
  public:
    static void Register(ComponentRegistry& registry);
};

} // namespace partida
