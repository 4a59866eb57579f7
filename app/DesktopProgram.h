#pragma once

#include "app/CommandLine.h"

#include <chrono>
#include <filesystem>

namespace partida {

// The program in a window: the headless platform's services with the desktop's device
// services over them, the scene, and the real-time loop. The window's size is kept in the
// preference store between runs.
class DesktopProgram {
  public:
    static constexpr const char* kWindowSizeKey = "desktop.window";

    DesktopProgram(const CommandLine& options, std::chrono::steady_clock::time_point startedAt)
        : options_(options), startedAt_(startedAt) {}
    // The process exit code; 1, with one line on stderr, when no window can be opened.
    int Run(const std::filesystem::path& programPath);

  private:
    const CommandLine& options_;
    std::chrono::steady_clock::time_point startedAt_;
};

} // namespace partida
