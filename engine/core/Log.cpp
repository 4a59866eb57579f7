/*
 * Sends the static log calls to whichever platform is installed at that moment. The platform is
 * looked up again for each line, so nothing is cached when one is installed or removed.
 */
#include "engine/core/Log.h"

#include "engine/core/Logger.h"
#include "engine/core/Platform.h"
#include "engine/core/StderrLogSink.h"

namespace partida {

namespace {
void Write(LogLevel level, std::string_view text) {
    if (Platform* platform = Platform::TryCurrent()) {
        platform->Logs().Write(level, text);
        return;
    }
    // A temporary sink is enough here because it holds no state.
    StderrLogSink().Write(level, text);
}
} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

} // namespace partida
