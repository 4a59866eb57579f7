#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace partida {

// Hashes a key the same way whether it comes as a string or a view, so lookups by view do not
// build a string first.
struct TextMapHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// Texts by key.
using TextMap = std::unordered_map<std::string, std::string, TextMapHash, std::equal_to<>>;

} // namespace partida
