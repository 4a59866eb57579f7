#pragma once

#include <string_view>

namespace partida {

// The players' sound and vibration switches (stored, both on until switched off), and the
// feedback the game gives through them.
class Feedback {
  public:
    static constexpr std::string_view kSoundKey = "SoundEnabled";
    static constexpr std::string_view kVibrationKey = "VibrationEnabled";

    static bool SoundOn();
    static bool VibrationOn();
    static void SetSound(bool on);
    static void SetVibration(bool on);
    // Hands the stored sound switch to the audio service (at start-up).
    static void ApplySound();
    static void Play(std::string_view sound);
    static void Vibrate();
};

} // namespace partida
