/*
 * Builds the browser's services and installs them as a Platform twice: first with in-memory
 * preferences, then with the stored ones.
 */
#include "backends/web/WebPlatform.h"

#include "backends/web/WebPreferenceStore.h"

namespace partida {

WebPlatform::WebPlatform(const Options& options)
    : resources_(kResourceRoot), random_(options.seed), remoteConfig_(options.remoteConfigUrl),
      device_(options.version), audio_(std::string(kResourceRoot) + "/Sounds"),
      frames_(scheduler_, CompletionQueue::Pacing::RealTime) {
    logger_.AddSink(console_);
    // The store may log while it opens, so a platform is installed before it is made.
    const auto install = [this](PreferenceStore& prefs) {
        // The old scope refers to the platform that the assignment below destroys, so it must end
        // first.
        scope_.reset();
        platform_ = std::make_unique<Platform>(
            Platform::Parts{logger_, prefs, resources_, random_, analytics_, appServices_,
                            remoteConfig_, device_, frames_, audio_});
        scope_ = std::make_unique<Platform::Scope>(*platform_);
    };
    install(bootPrefs_);
    prefs_ = std::make_unique<WebPreferenceStore>();
    install(*prefs_);
}

WebPlatform::~WebPlatform() {
    scope_.reset();
}

} // namespace partida
