#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace partida {

// Takes a text the page allocated for us (or null) and frees it.
class PageText {
  public:
    static std::optional<std::string> Take(char* text) {
        if (!text) return std::nullopt;
        const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
        return std::string(owned.get());
    }
};

} // namespace partida
