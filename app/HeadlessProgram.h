#pragma once

#include "app/CommandLine.h"

namespace partida {

// The program without a window: fixed 1/60 s frames for the requested simulated seconds.
class HeadlessProgram {
  public:
    explicit HeadlessProgram(const CommandLine& options) : options_(options) {}
    // The process exit code.
    int Run(const std::filesystem::path& programPath);

  private:
    const CommandLine& options_;
};

} // namespace partida
