#pragma once

#include "engine/core/LogSink.h"

namespace partida {

// Log lines on the browser's console, as "[level] TEXT" at the console's matching level.
class ConsoleLogSink final : public LogSink {
  public:
    void Write(LogLevel level, std::string_view text) override;
};

} // namespace partida
