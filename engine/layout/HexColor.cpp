/*
 * Converts between hex colour text and float channels. Parse answers nullopt for malformed text,
 * and Format clamps each channel so that it fits in two digits.
 */
#include "engine/layout/HexColor.h"

#include <cmath>
#include <cstdio>

namespace partida {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Color> HexColor::Parse(std::string_view text) {
    // Both lengths are odd, so text[i + 1] exists for each pair read below.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // i is 1, 3, 5, 7, so i / 2 gives channels 0 to 3. "80" becomes 128 / 255, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColor::Format(const Color& color) {
    auto byte = [](float channel) {
        return static_cast<unsigned>(
            std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
    };
    char text[10];
    // Compared after rounding: an alpha of 0.999 rounds to 255 and is left out as opaque.
    if (byte(color.a) == 255) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g),
                      byte(color.b));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g),
                      byte(color.b), byte(color.a));
    }
    return text;
}

} // namespace partida
