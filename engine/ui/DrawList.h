#pragma once

#include "engine/ui/DrawCommand.h"

#include <vector>

namespace partida {

// The flat list of what a frame draws, in order (later commands on top). Built by the scene
// after layout; backends only draw it, tests inspect it. Its storage is reused frame to frame.
class DrawList {
  public:
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    void Clear() { commands_.clear(); }
    void Add(const DrawCommand& command) { commands_.push_back(command); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }
    std::size_t Size() const { return commands_.size(); }
    // Multiplies the colour (not the opacity) of the commands from `from` on by `factor`.
    void Shade(std::size_t from, float factor) {
        for (std::size_t i = from; i < commands_.size(); ++i) {
            Color& color = commands_[i].color;
            color = {color.r * factor, color.g * factor, color.b * factor, color.a};
        }
    }

  private:
    std::vector<DrawCommand> commands_;
};

} // namespace partida
