#pragma once

#include <string_view>

namespace partida {

// The contract of the full-screen screens. Screens call each other's operations directly;
// the forward and back steps are triggered by their own controls.
class IGeneralContainer {
  public:
    virtual ~IGeneralContainer() = default;
    // Prepares the screen's content and makes it visible.
    virtual void ShowContainer() = 0;
    virtual void HideContainer() = 0;
    virtual void NextContainer() = 0;
    virtual void PrevContainer() = 0;

  protected:
    // A step the screen does not support: an error line, nothing changes.
    static void NotImplemented(std::string_view screen, std::string_view operation);
};

} // namespace partida
