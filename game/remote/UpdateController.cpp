#include "game/remote/UpdateController.h"

#include <array>
#include <cstdint>

namespace partida {

namespace {

using Version = std::array<std::int64_t, 4>;
constexpr std::int64_t kMaxComponent = 2147483647;
constexpr std::int64_t kNotGiven = -1;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::optional<std::int64_t> ParseComponent(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kMaxComponent) return std::nullopt;
    }
    return value;
}

std::optional<Version> ParseVersion(std::string_view text) {
    Version version{kNotGiven, kNotGiven, kNotGiven, kNotGiven};
    std::size_t count = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        if (count == version.size()) return std::nullopt;
        const auto component = ParseComponent(text.substr(0, dot));
        if (!component) return std::nullopt;
        version[count++] = *component;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

} // namespace

std::optional<bool> UpdateController::IsVersionGreaterOrEqual(std::string_view current,
                                                              std::string_view min) {
    const auto installed = ParseVersion(current);
    const auto minimum = ParseVersion(min);
    if (!installed || !minimum) return std::nullopt;
    return *installed >= *minimum;
}

} // namespace partida
