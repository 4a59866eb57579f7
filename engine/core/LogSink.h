#pragma once

#include "engine/core/LogLevel.h"

#include <string_view>

namespace partida {

// Receives every line a Logger writes. Sinks are called on the thread that logs.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

} // namespace partida
