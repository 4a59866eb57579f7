/*
 * Small value type for the layout arithmetic; its operators return new values, except += which
 * changes the vector in place.
 */
#pragma once

namespace partida {

// A point or size in canvas units.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Component by component.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2& operator+=(Vec2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    // Compares the floats exactly, without tolerance; LayoutGroup uses this to recognise anchors
    // already set to the corner.
    bool operator==(const Vec2&) const = default;
};

} // namespace partida
