/*
 * Keeps the list of sinks and passes each line to them in the order they were added, under one
 * lock.
 */
#include "engine/core/Logger.h"

#include <algorithm>

namespace partida {

void Logger::AddSink(LogSink& sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(&sink);
}

void Logger::RemoveSink(LogSink& sink) {
    std::lock_guard lock(mutex_);
    // Removes every registration of this sink; an unknown one is ignored.
    std::erase(sinks_, &sink);
}

void Logger::Write(LogLevel level, std::string_view text) {
    // The lock is held during the calls, so a sink must not log through or change this same
    // logger.
    std::lock_guard lock(mutex_);
    for (LogSink* sink : sinks_)
        sink->Write(level, text);
}

} // namespace partida
