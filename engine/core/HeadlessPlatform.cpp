/*
 * Builds a full set of services without a window and installs them as the current platform.
 * Services the caller supplied are taken over, and the rest are chosen by whether there is a data
 * folder. Construction installs twice: first with an in-memory boot store, then with the real
 * preference store once that has opened. Both platforms refer to the same logger, frames and other
 * services, so only the preferences differ.
 */
#include "engine/core/HeadlessPlatform.h"

#include "engine/desktop/JsonlAnalytics.h"
#include "engine/desktop/SqlitePreferenceStore.h"
#include "engine/services/DefaultRemoteConfig.h"
#include "engine/services/LocalAppServices.h"
#include "engine/services/RecordingAnalytics.h"

namespace partida {

namespace {

// A store handed in by the caller wins over the data folder; it is moved out of `options`, so this
// can be called only once per Options.
std::unique_ptr<PreferenceStore> MakePrefs(HeadlessPlatform::Options& options) {
    if (options.prefs) return std::move(options.prefs);
    if (options.dataDir) {
        return std::make_unique<SqlitePreferenceStore>(*options.dataDir / "preferences.sqlite3");
    }
    return std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<AnalyticsService> MakeAnalytics(const HeadlessPlatform::Options& options) {
    if (options.dataDir)
        return std::make_unique<JsonlAnalytics>(*options.dataDir / "analytics.jsonl");
    return std::make_unique<RecordingAnalytics>();
}

} // namespace

HeadlessPlatform::HeadlessPlatform(Options options)
    : resources_(options.resources), random_(options.seed), analytics_(MakeAnalytics(options)),
      appServices_(options.appServices ? std::move(options.appServices)
                                       : std::make_unique<LocalAppServices>()),
      remoteConfig_(options.remoteConfig ? std::move(options.remoteConfig)
                                         : std::make_unique<DefaultRemoteConfig>()),
      frames_(scheduler_, options.pacing) {
    // Sinks go on before the store is opened, or its first lines would reach nobody.
    if (options.logToStderr) logger_.AddSink(stderrSink_);
    if (options.sink) logger_.AddSink(*options.sink);
    // The store may log while it opens, so a platform is installed before it is made.
    platform_ = std::make_unique<Platform>(
        Platform::Parts{logger_, bootPrefs_, resources_, random_, *analytics_, *appServices_,
                        *remoteConfig_, device_, frames_, audio_});
    scope_ = std::make_unique<Platform::Scope>(*platform_);
    prefs_ = MakePrefs(options);
    auto ready = std::make_unique<Platform>(
        Platform::Parts{logger_, *prefs_, resources_, random_, *analytics_, *appServices_,
                        *remoteConfig_, device_, frames_, audio_});
    // The boot scope must end before the new one starts. Otherwise the new scope would remember
    // the boot platform as its previous one, and ending the old scope afterwards would uninstall
    // the new platform.
    scope_.reset();
    platform_ = std::move(ready);
    scope_ = std::make_unique<Platform::Scope>(*platform_);
}

HeadlessPlatform::~HeadlessPlatform() {
    // Uninstalls the platform while the services it refers to still exist.
    scope_.reset();
}

void HeadlessPlatform::StepFrames(int frames, float deltaSeconds) {
    for (int i = 0; i < frames; ++i)
        frames_.Step(deltaSeconds);
}

} // namespace partida
