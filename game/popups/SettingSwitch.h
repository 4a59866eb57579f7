#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class Image;
class LocalizedText;
template <typename T> class TypeBuilder;

// An on/off switch for one of the players' stored choices (sound and vibration in the settings
// popup, random order on the main menu): shows the stored state (the knob at the right and the
// track lit when on) and flips it when clicked.
class SettingSwitch final : public Component {
  public:
    enum class Setting { Sound, Vibration, RandomOrder };

    bool On() const;
    void Toggle_Click();

    static void Describe(TypeBuilder<SettingSwitch>& type);

  protected:
    void OnEnable() override;

  private:
    void Refresh();

    Setting setting_ = Setting::Sound;
    Ref<Image> track_;
    Ref<Element> knob_;
    Ref<LocalizedText> label_;
    Color onColor_ = Color::White();
    Color offColor_ = Color::White();
    // How far the knob stands from the track's middle, in canvas units.
    float knobTravel_ = 40.0f;
};

} // namespace partida
