#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "game/popups/InfoPopup.h"

#include <string>

namespace partida {

// The one shared popup that shows a title and a message. The first one created becomes the
// Instance for the run; a later one removes its own element in its creation step.
class ErrorPopup : public InfoPopup {
  public:
    static ErrorPopup* Instance() { return instance_.Get(); }

    // Shows the texts unchanged (callers pass interface texts already looked up), then Show.
    void ShowMessage(std::string title, std::string message);

    static void Describe(TypeBuilder<ErrorPopup>& type);

  protected:
    void OnCreate() override;

  private:
    static Ref<ErrorPopup>& instance_;
    Ref<Label> titleText_;
    Ref<Label> messageText_;
};

} // namespace partida
