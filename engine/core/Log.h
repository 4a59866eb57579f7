#pragma once

#include <string_view>

namespace partida {

// The game's log: writes through the installed platform's logger, or to stderr when none is
// installed (tools, early start-up).
class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
};

} // namespace partida
