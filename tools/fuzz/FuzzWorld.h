#pragma once

#include "engine/core/HeadlessPlatform.h"
#include "engine/tasks/TaskRef.h"
#include "game/model/Avatar.h"
#include "game/model/Example.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace partida {

// One headless platform for the whole fuzzing run, over a content folder of its own that each
// input is written into. Log lines are dropped: the fuzzer looks for crashes and hangs.
class FuzzWorld {
  public:
    static FuzzWorld& Get() {
        static FuzzWorld world;
        return world;
    }

    HeadlessPlatform& Platform() { return *platform_; }

    void Write(const std::string& path, std::string_view text) {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    // Runs the task to its end; a loader that does not end within `maxFrames` is a hang.
    void RunToEnd(Task task, long maxFrames) {
        const TaskRef ref = platform_->Tasks().Start(std::move(task));
        for (long frame = 0; !ref.Done(); ++frame) {
            if (frame > maxFrames) std::abort();
            platform_->StepFrames(1);
        }
    }

    static void ResetGameState() { GameState::Reset(); }

  private:
    FuzzWorld()
        : root_(std::filesystem::temp_directory_path() /
                ("partida-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_);
        platform_ =
            std::make_unique<HeadlessPlatform>(HeadlessPlatform::Options::WithResources(root_));
        platform_->Analytics().Enable();
    }

    std::filesystem::path root_;
    std::unique_ptr<HeadlessPlatform> platform_;
};

} // namespace partida
