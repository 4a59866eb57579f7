/*
 * Maps a log level to its fixed lower-case tag.
 */
#include "engine/core/LogLevel.h"

namespace partida {

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

} // namespace partida
