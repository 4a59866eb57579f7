#include "engine/services/AudioService.h"

namespace partida {

void AudioService::Play(std::string_view sound) {
    if (enabled_ && !sound.empty()) PlaySound(sound);
}

} // namespace partida
