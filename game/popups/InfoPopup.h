#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/scene/Component.h"

namespace partida {

class AnimationPlayer;
template <typename T> class TypeBuilder;

// The base of every popup: Show makes the element shown and plays "Show" on the element's
// animation player; Hide plays "Hide" and leaves the element shown; Disable hides the element
// (the "Hide" clip's end event calls it). The back control closes an open popup.
class InfoPopup : public Component, public BackReceiver {
  public:
    void Show();
    void Hide();
    void Disable();
    // Shown and not on its way out (a "Hide" playing, or the "Closed" state popups start in).
    bool IsOpen() const;

    bool OnBack() override;

    static void Describe(TypeBuilder<InfoPopup>& type);
    template <typename T> static void DescribePopup(TypeBuilder<T>& type) {
        type.Operation("Show", &InfoPopup::Show)
            .Operation("Hide", &InfoPopup::Hide)
            .Operation("Disable", &InfoPopup::Disable);
    }

  protected:
    // What the back control does to the open popup: Hide unless a kind closes otherwise.
    virtual void Close() { Hide(); }

  private:
    void Play(const char* state);
};

} // namespace partida
