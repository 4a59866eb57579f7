/*
 * Carries a colour as a plain value, opaque white by default; no channel is clamped to its range
 * here.
 */
#pragma once

namespace partida {

// RGBA with float channels from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Exact float comparison: channels that differ only by rounding make the colours unequal.
    bool operator==(const Color&) const = default;
};

} // namespace partida
