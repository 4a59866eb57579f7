/*
 * Formats a line straight to stderr, with an explicit length because a view need not end in a
 * zero.
 */
#include "engine/core/StderrLogSink.h"

#include <cstdio>

namespace partida {

void StderrLogSink::Write(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
}

} // namespace partida
