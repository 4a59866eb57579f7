#pragma once

#include "engine/core/LogSink.h"

namespace partida {

// Prints "[info] TEXT", "[warning] TEXT" or "[error] TEXT", one line each, to stderr.
class StderrLogSink final : public LogSink {
  public:
    void Write(LogLevel level, std::string_view text) override;
};

} // namespace partida
