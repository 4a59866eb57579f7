/*
 * Keeps two on/off switches in the preference store as 1 or 0 and passes feedback on to the
 * platform's services. Sound goes through the audio service, whose enabled state ApplySound sets
 * from the stored switch. Vibration has no such state, so Vibrate reads its switch at the moment
 * of the call.
 */
#include "game/ui/Feedback.h"

#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AudioService.h"
#include "engine/services/DeviceServices.h"

namespace partida {

namespace {

bool Switch(std::string_view key) {
    // The fallback of 1 makes a key that was never stored read as on.
    return Platform::Current().Prefs().GetInt(key, 1) != 0;
}

} // namespace

bool Feedback::SoundOn() {
    return Switch(kSoundKey);
}

bool Feedback::VibrationOn() {
    return Switch(kVibrationKey);
}

void Feedback::SetSound(bool on) {
    Platform::Current().Prefs().SetInt(kSoundKey, on ? 1 : 0);
    // Play does not look at the switch itself, so the new value has to reach the audio service
    // here.
    ApplySound();
}

void Feedback::SetVibration(bool on) {
    Platform::Current().Prefs().SetInt(kVibrationKey, on ? 1 : 0);
}

void Feedback::ApplySound() {
    Platform::Current().Audio().SetEnabled(SoundOn());
}

void Feedback::Play(std::string_view sound) {
    Platform::Current().Audio().Play(sound);
}

void Feedback::Vibrate() {
    if (VibrationOn()) Platform::Current().Device().Vibrate();
}

} // namespace partida
