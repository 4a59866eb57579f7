#pragma once

namespace partida {

// A rectangle in screen pixels with its origin at the bottom left.
struct SafeAreaRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const SafeAreaRect&) const = default;
};

} // namespace partida
