/*
 * Draws one stored choice as a switch and flips it on a click. The switch keeps no copy of the
 * state: On reads it from Feedback or MatchOrder, as setting_ selects, Toggle_Click writes the
 * opposite there, and Refresh draws what On then returns. A choice changed elsewhere shows at the
 * next enabling or click.
 */
#include "game/popups/SettingSwitch.h"

#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/board/MatchOrder.h"
#include "game/ui/Feedback.h"
#include "game/ui/LocalizedText.h"

namespace partida {

void SettingSwitch::Describe(TypeBuilder<SettingSwitch>& type) {
    type.Enum("setting", &SettingSwitch::setting_,
              {{"sound", Setting::Sound},
               {"vibration", Setting::Vibration},
               {"randomOrder", Setting::RandomOrder}})
        .Field("track", &SettingSwitch::track_)
        .Field("knob", &SettingSwitch::knob_)
        .Field("label", &SettingSwitch::label_)
        .Field("onColor", &SettingSwitch::onColor_)
        .Field("offColor", &SettingSwitch::offColor_)
        .Field("knobTravel", &SettingSwitch::knobTravel_)
        .Operation("Toggle_Click", &SettingSwitch::Toggle_Click);
}

// Label and state are read again at each enabling, since either may have changed while the switch
// was hidden.
void SettingSwitch::OnEnable() {
    if (LocalizedText* label = label_.Get()) label->SetText();
    Refresh();
}

bool SettingSwitch::On() const {
    switch (setting_) {
    case Setting::Sound:
        return Feedback::SoundOn();
    case Setting::Vibration:
        return Feedback::VibrationOn();
    case Setting::RandomOrder:
        return MatchOrder::RandomOn();
    }
    // Reached only if setting_ holds a value outside the enumeration.
    return false;
}

void SettingSwitch::Toggle_Click() {
    switch (setting_) {
    case Setting::Sound:
        Feedback::SetSound(!On());
        break;
    case Setting::Vibration:
        Feedback::SetVibration(!On());
        // Switched on: a buzz says it works.
        Feedback::Vibrate();
        break;
    case Setting::RandomOrder:
        MatchOrder::SetRandom(!On());
        break;
    }
    Refresh();
}

void SettingSwitch::Refresh() {
    const bool on = On();
    if (Image* track = track_.Get()) track->SetColor(on ? onColor_ : offColor_);
    // The position is mirrored around the middle: with a travel of 40 the knob stands at 40 when
    // on and at -40 when off.
    if (Element* knob = knob_.Get())
        knob->Transform().anchoredPosition.x = on ? knobTravel_ : -knobTravel_;
}

} // namespace partida
