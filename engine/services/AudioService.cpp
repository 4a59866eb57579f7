/*
 * Gates sounds by the enabled switch and remembers the wanted loop even while disabled, so
 * StartLoop("a") when off plays nothing until SetEnabled(true) starts "a".
 */
#include "engine/services/AudioService.h"

namespace partida {

void AudioService::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (loop_.empty()) return;
    if (enabled_) {
        PlayLoop(loop_);
    } else {
        EndLoop();
    }
}

void AudioService::Play(std::string_view sound) {
    if (enabled_ && !sound.empty()) PlaySound(sound);
}

void AudioService::StartLoop(std::string_view sound) {
    // Asking for the current loop again doesn't restart it.
    if (loop_ == sound) return;
    if (!loop_.empty() && enabled_) EndLoop();
    loop_ = std::string(sound);
    if (enabled_ && !loop_.empty()) PlayLoop(loop_);
}

void AudioService::StopLoop() {
    if (loop_.empty()) return;
    if (enabled_) EndLoop();
    loop_.clear();
}

} // namespace partida
