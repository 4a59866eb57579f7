/*
 * Step advances the clock first, so that the scheduler, completions and listeners all work with
 * the new frame's values. Each phase then runs for every listener, in the order they were added,
 * before the next phase begins.
 */
#include "engine/frame/FrameLoop.h"

#include <algorithm>

namespace partida {

void FrameLoop::AddListener(FrameListener& listener) {
    listeners_.push_back(&listener);
}

void FrameLoop::RemoveListener(FrameListener& listener) {
    std::erase(listeners_, &listener);
}

void FrameLoop::Step(float deltaSeconds) {
    // A two-second gap advances time by a third of a second, a negative one by nothing.
    deltaSeconds_ = std::clamp(deltaSeconds, 0.0f, kMaxFrameSeconds);
    ++frameIndex_;
    totalSeconds_ += deltaSeconds_;
    scheduler_.BeginFrame(frameIndex_, deltaSeconds_);
    completions_.DeliverDue();
    for (FrameListener* listener : listeners_)
        listener->BeginFrame();
    for (FrameListener* listener : listeners_)
        listener->Update(deltaSeconds_);
    scheduler_.ResumeTasks();
    for (FrameListener* listener : listeners_)
        listener->Animate(deltaSeconds_);
    for (FrameListener* listener : listeners_)
        listener->EndFrame();
}

} // namespace partida
