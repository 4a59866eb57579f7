#pragma once

#include "engine/core/LogSink.h"
#include "engine/core/Logger.h"

#include <mutex>
#include <string>
#include <vector>

namespace partida {

// Records lines for tests; registers itself on the logger for its lifetime.
class LogCapture final : public LogSink {
  public:
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    explicit LogCapture(Logger& logger);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;
    // How many lines equal `text` exactly.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Lines of warning or error level.
    int ProblemCount() const;
    void Clear();

  private:
    Logger& logger_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace partida
