#pragma once

#include "engine/scene/Component.h"

namespace partida {

class AnimationPlayer;
template <typename T> class TypeBuilder;

// The base of every popup: Show makes the element shown and plays "Show" on the element's
// animation player; Hide plays "Hide" and leaves the element shown; Disable hides the element
// (the "Hide" clip's end event calls it).
class InfoPopup : public Component {
  public:
    void Show();
    void Hide();
    void Disable();

    static void Describe(TypeBuilder<InfoPopup>& type);
    template <typename T> static void DescribePopup(TypeBuilder<T>& type) {
        type.Operation("Show", &InfoPopup::Show)
            .Operation("Hide", &InfoPopup::Hide)
            .Operation("Disable", &InfoPopup::Disable);
    }

  private:
    void Play(const char* state);
};

} // namespace partida
