#pragma once

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/core/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/tasks/TaskRef.h"
#include "game/model/Avatar.h"
#include "game/model/Example.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace partida::gametest {

// The version check's fallback line: tests have no configuration server, so every launch logs
// it. Suites about other screens leave it out of the problems they judge.
inline bool IsRemoteConfigFallback(const LogCapture::Line& line) {
    return line.text.find("configuración remota") != std::string::npos;
}

inline std::filesystem::path GameFixture() {
    return PARTIDA_TEST_FIXTURES "/game";
}

// Clears the class-wide game state when made and when gone, so no test sees another's roster,
// catalogues or language.
struct GameStateReset {
    GameStateReset() { ResetAll(); }
    ~GameStateReset() { ResetAll(); }
    static void ResetAll() { GameState::Reset(); }
};

// A folder of its own under the temporary directory, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("partida-game-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
};

// Log lines stamped with the frame they were written in: "text@frame".
class FrameLog final : public LogSink {
  public:
    FrameLog(HeadlessPlatform& platform) : platform_(platform) { platform_.Logs().AddSink(*this); }
    ~FrameLog() override { platform_.Logs().RemoveSink(*this); }
    void Write(LogLevel, std::string_view text) override {
        lines.push_back(std::string(text) + "@" + std::to_string(platform_.Frames().FrameIndex()));
    }
    std::vector<std::string> lines;

  private:
    HeadlessPlatform& platform_;
};

// The game over a headless platform: the fixture content and a memory store unless told
// otherwise, class-wide state reset around it.
class GameWorld {
  public:
    explicit GameWorld(
        HeadlessPlatform::Options options = HeadlessPlatform::Options::WithResources(GameFixture()))
        : platform(std::move(options)) {}

    // The recorded events of a platform without a data folder, enabled.
    RecordingAnalytics& Events() {
        auto& events = dynamic_cast<RecordingAnalytics&>(platform.Analytics());
        events.Enable();
        return events;
    }

    // A component of its own on a new element of the world's scene, so references to it
    // (the class-wide instances) can watch its life.
    template <typename T, typename... Args> T& Add(Args&&... args) {
        Element& holder = scene.CreateElement(typeid(T).name(), scene.Root());
        return holder.AddComponent<T>(std::forward<Args>(args)...);
    }

    // Starts the task and steps frames until it ends; the number of frames it took.
    int RunToEnd(Task task, int maxFrames = 1000) {
        const TaskRef ref = platform.Tasks().Start(std::move(task));
        int frames = 0;
        while (!ref.Done() && frames < maxFrames) {
            platform.StepFrames(1);
            ++frames;
        }
        return frames;
    }

    // First made, last gone: the state is clear before the platform exists and after it is gone.
    GameStateReset reset;
    HeadlessPlatform platform;
    LogCapture log{platform.Logs()};
    ComponentRegistry registry;
    Scene scene{platform.Frames(), registry, platform.Resources()};
};

} // namespace partida::gametest
