/*
 * Joins the level's name and the text into one null-terminated line and passes it to the page with
 * the level as a number.
 */
#include "backends/web/ConsoleLogSink.h"

#include "backends/web/WebBridge.h"

#include <string>

namespace partida {

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    const std::string line = std::string("[") + LogLevelName(level) + "] " + std::string(text);
    partida_js_log(static_cast<int>(level), line.c_str());
}

} // namespace partida
