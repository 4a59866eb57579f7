#pragma once

#include "backends/web/ConsoleLogSink.h"
#include "backends/web/FetchRemoteConfig.h"
#include "backends/web/WebAnalytics.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebDevice.h"
#include "engine/core/Logger.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/frame/FrameLoop.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/resources/ResourceStore.h"
#include "engine/services/LocalAppServices.h"
#include "engine/tasks/Scheduler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace partida {

// Every platform service in the browser, installed for its lifetime: the console for the log,
// localStorage for preferences and analytics, the content the page unpacked into the in-memory
// file system, fetch for the remote configuration, the page as the device, Web Audio. Frames keep
// real time: an answer that arrives runs at the next frame.
class WebPlatform {
  public:
    // Where the page puts the content before the program starts.
    static constexpr const char* kResourceRoot = "/resources";

    struct Options {
        std::uint32_t seed = 1;
        std::string version;
        std::string remoteConfigUrl;
    };

    explicit WebPlatform(const Options& options);
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    Platform& Get() { return *platform_; }
    ResourceStore& Resources() { return resources_; }
    WebDevice& Device() { return device_; }
    WebAudio& Audio() { return audio_; }
    FrameLoop& Frames() { return frames_; }

  private:
    Logger logger_;
    ConsoleLogSink console_;
    MemoryPreferenceStore bootPrefs_;
    std::unique_ptr<PreferenceStore> prefs_;
    ResourceStore resources_;
    Random random_;
    WebAnalytics analytics_;
    LocalAppServices appServices_;
    FetchRemoteConfig remoteConfig_;
    WebDevice device_;
    WebAudio audio_;
    Scheduler scheduler_;
    FrameLoop frames_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Platform::Scope> scope_;
};

} // namespace partida
