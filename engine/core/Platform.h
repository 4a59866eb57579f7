#pragma once

namespace partida {

class Logger;
class PreferenceStore;
class ResourceStore;
class Random;
class AnalyticsService;
class AudioService;
class AppServices;
class RemoteConfig;
class DeviceServices;
class FrameLoop;
class Scheduler;

// The services the game runs on, reached through the one installed instance (the way a
// platform's static API is reached). Owns nothing: a bundle such as HeadlessPlatform or the
// desktop program owns the parts and installs a Platform for its lifetime with Scope.
class Platform {
  public:
    struct Parts {
        Logger& log;
        PreferenceStore& prefs;
        ResourceStore& resources;
        Random& random;
        AnalyticsService& analytics;
        AppServices& appServices;
        RemoteConfig& remoteConfig;
        DeviceServices& device;
        FrameLoop& frames;
        AudioService& audio;
    };

    // Installs a platform until it goes out of scope, restoring the previous one.
    class Scope {
      public:
        explicit Scope(Platform& platform);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Platform* previous_;
    };

    explicit Platform(Parts parts) : parts_(parts) {}

    // The installed platform; calling it with none installed is a programming error.
    static Platform& Current();
    static Platform* TryCurrent();

    Logger& Logs() { return parts_.log; }
    PreferenceStore& Prefs() { return parts_.prefs; }
    ResourceStore& Resources() { return parts_.resources; }
    Random& Rng() { return parts_.random; }
    AnalyticsService& Analytics() { return parts_.analytics; }
    AppServices& App() { return parts_.appServices; }
    RemoteConfig& Config() { return parts_.remoteConfig; }
    DeviceServices& Device() { return parts_.device; }
    FrameLoop& Frames() { return parts_.frames; }
    AudioService& Audio() { return parts_.audio; }
    Scheduler& Tasks();

  private:
    Parts parts_;
    static Platform* current_;
};

} // namespace partida
