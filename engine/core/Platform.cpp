/*
 * Holds the single pointer to the installed platform, which scopes set and restore.
 */
#include "engine/core/Platform.h"

#include "engine/core/Verify.h"
#include "engine/frame/FrameLoop.h"

namespace partida {

Platform* Platform::current_ = nullptr;

// Scopes nest like a stack: each restores what it found, so they must end in reverse order of
// their creation.
Platform::Scope::Scope(Platform& platform) : previous_(current_) {
    current_ = &platform;
}

Platform::Scope::~Scope() {
    current_ = previous_;
}

Platform& Platform::Current() {
    PARTIDA_VERIFY(current_, "Platform::Current() with no platform installed");
    return *current_;
}

Platform* Platform::TryCurrent() {
    return current_;
}

Scheduler& Platform::Tasks() {
    return parts_.frames.Tasks();
}

} // namespace partida
