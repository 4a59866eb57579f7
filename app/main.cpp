/*
 * Starts the program from its command line. Parsing yields one action: help and version print and
 * end with 0, an error prints and ends with 2, and a run goes to the desktop or the headless
 * program, whose Run gives the exit code.
 */
#include "app/CommandLine.h"
#include "app/HeadlessProgram.h"

#if PARTIDA_HAS_SDL
#include "app/DesktopProgram.h"
#endif

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using partida::CommandLine;
    // Read before parsing, so the start time handed to DesktopProgram covers that work too.
    const auto startedAt = std::chrono::steady_clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine options = CommandLine::Parse(args);
    switch (options.action) {
    case CommandLine::Action::Help:
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(CommandLine::VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "partida: %s\nTry 'partida --help' for more information.\n",
                     options.error.c_str());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
#if PARTIDA_HAS_SDL
    if (!options.headless) return partida::DesktopProgram(options, startedAt).Run(argv[0]);
#else
    (void)startedAt;
    // Without SDL a run needs --headless; asking for a window ends with 1.
    if (!options.headless) {
        std::fputs("partida: built without SDL, so only --headless runs\n", stderr);
        return 1;
    }
#endif
    return partida::HeadlessProgram(options).Run(argv[0]);
}
