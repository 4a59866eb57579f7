#pragma once

#include "engine/core/Logger.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/StderrLogSink.h"
#include "engine/frame/FrameLoop.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AppServices.h"
#include "engine/services/HeadlessDevice.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/RemoteConfig.h"
#include "engine/tasks/Scheduler.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace partida {

// Every platform service without a window: the headless program and the tests run on it. With
// a data folder it keeps preferences in SQLite and analytics in a JSON-lines file; without one
// both live in memory (a recording analytics sink). Installed for its lifetime. Its frames are
// in lockstep unless told otherwise: a run is a function of its inputs, not of the machine.
class HeadlessPlatform {
  public:
    struct Options {
        std::filesystem::path resources;
        std::optional<std::filesystem::path> dataDir;
        std::uint32_t seed = 1;
        // Print log lines to stderr ("[info] TEXT"); and/or hand them to a sink of the caller's,
        // both from the first line on (opening the store may already log).
        bool logToStderr = false;
        LogSink* sink = nullptr;
        // Lockstep: work done elsewhere completes at a fixed frame, so runs replay exactly; a
        // window keeps real time.
        CompletionQueue::Pacing pacing = CompletionQueue::Pacing::Lockstep;
        // Replacements for tests; left empty, the defaults above are used.
        std::unique_ptr<PreferenceStore> prefs;
        std::unique_ptr<AppServices> appServices;
        std::unique_ptr<RemoteConfig> remoteConfig;

        // Memory-only services over the given content folder.
        static Options WithResources(std::filesystem::path resources) {
            Options options;
            options.resources = std::move(resources);
            return options;
        }
    };

    explicit HeadlessPlatform(Options options);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    Platform& Get() { return *platform_; }
    Logger& Logs() { return logger_; }
    PreferenceStore& Prefs() { return *prefs_; }
    ResourceStore& Resources() { return resources_; }
    Random& Rng() { return random_; }
    AnalyticsService& Analytics() { return *analytics_; }
    RemoteConfig& Config() { return *remoteConfig_; }
    HeadlessDevice& Device() { return device_; }
    RecordingAudio& Audio() { return audio_; }
    FrameLoop& Frames() { return frames_; }
    Scheduler& Tasks() { return scheduler_; }

    // Runs `frames` frames of fixed duration.
    void StepFrames(int frames, float deltaSeconds = FrameLoop::kFixedFrameSeconds);

  private:
    Logger logger_;
    StderrLogSink stderrSink_;
    MemoryPreferenceStore bootPrefs_;
    std::unique_ptr<PreferenceStore> prefs_;
    ResourceStore resources_;
    Random random_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<AppServices> appServices_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    HeadlessDevice device_;
    RecordingAudio audio_;
    Scheduler scheduler_;
    FrameLoop frames_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Platform::Scope> scope_;
};

} // namespace partida
