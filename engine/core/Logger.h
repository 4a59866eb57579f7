#pragma once

#include "engine/core/LogSink.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace partida {

// Fans each line out to its sinks. Thread-safe: the app-services completion may log from a
// worker thread. Sinks are not owned and must outlive their registration.
class Logger {
  public:
    void AddSink(LogSink& sink);
    void RemoveSink(LogSink& sink);
    void Write(LogLevel level, std::string_view text);

  private:
    std::mutex mutex_;
    std::vector<LogSink*> sinks_;
};

} // namespace partida
