#pragma once

namespace partida {

enum class LogLevel { Info, Warning, Error };

// The tag printed before a line: "info", "warning" or "error".
const char* LogLevelName(LogLevel level);

} // namespace partida
