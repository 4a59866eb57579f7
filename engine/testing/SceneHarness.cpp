/*
 * Builds the test stack from the registry up and takes it down in reverse, since the scene uses
 * the platform's frames and resources and the driver refers to both.
 */
#include "engine/testing/SceneHarness.h"

#include "engine/services/RecordingAnalytics.h"
#include "engine/ui/EngineComponents.h"

namespace partida {

SceneHarness::SceneHarness(HeadlessPlatform::Options options, const Registration& registerMore) {
    // Registration comes first, so the registry is filled before the scene receives it.
    EngineComponents::Register(registry_);
    if (registerMore) registerMore(registry_);
    platform_ = std::make_unique<HeadlessPlatform>(std::move(options));
    log_ = std::make_unique<LogCapture>(platform_->Logs());
    scene_ = std::make_unique<Scene>(platform_->Frames(), registry_, platform_->Resources());
    driver_ = std::make_unique<SceneDriver>(*scene_, platform_->Frames());
}

SceneHarness::~SceneHarness() {
    driver_.reset();
    scene_.reset();
    log_.reset();
    platform_.reset();
}

RecordingAnalytics& SceneHarness::Analytics() {
    // Casting to a reference throws std::bad_cast if the platform's analytics are of another type.
    return dynamic_cast<RecordingAnalytics&>(platform_->Analytics());
}

} // namespace partida
