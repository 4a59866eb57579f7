#pragma once

namespace partida {

// A stage of the frame, called by the frame loop in this order each frame:
// BeginFrame (input), Update (per-frame steps), then the task pass, then Animate,
// then EndFrame (layout, draw list, deferred destruction).
class FrameListener {
  public:
    virtual ~FrameListener() = default;
    virtual void BeginFrame() {}
    virtual void Update(float /*deltaSeconds*/) {}
    virtual void Animate(float /*deltaSeconds*/) {}
    virtual void EndFrame() {}
};

} // namespace partida
