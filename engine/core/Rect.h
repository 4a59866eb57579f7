#pragma once

namespace partida {

// An axis-aligned rectangle: position of its top-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace partida
