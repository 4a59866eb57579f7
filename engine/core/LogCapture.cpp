/*
 * Keeps a copy of each line the logger passes on, so that it can be examined afterwards. Lines
 * arrive under the logger's lock and then take this object's own, while readers take only the
 * latter. Readers get copies or counts, never references into the shared list.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace partida {

LogCapture::LogCapture(Logger& logger) : logger_(logger) {
    logger_.AddSink(*this);
}

LogCapture::~LogCapture() {
    // Logger holds its lock while it calls sinks, so once this returns no thread is still inside
    // Write and the members can go.
    logger_.RemoveSink(*this);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // The text is only a view for the length of the call, so it is copied.
    lines_.push_back({level, std::string(text)});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const Line& line : lines_)
        texts.push_back(line.text);
    return texts;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

int LogCapture::ProblemCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [](const Line& l) { return l.level != LogLevel::Info; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace partida
