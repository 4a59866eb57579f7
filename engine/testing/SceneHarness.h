#pragma once

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneDriver.h"

#include <functional>
#include <memory>

namespace partida {

class RecordingAnalytics;

// A scene on a headless platform for tests: the engine's components and the caller's
// registered, the log captured from the start, fixed 1/60 s frames, and the driver's clicks,
// drags and typing by path.
//   SceneHarness ui(HeadlessPlatform::Options::WithResources(resources), UiComponents::Register);
//   ui.Load("Layout/Demo"); ui.Step(); ui.Click("Demo/Buttons/Press");
class SceneHarness {
  public:
    using Registration = std::function<void(ComponentRegistry&)>;

    explicit SceneHarness(HeadlessPlatform::Options options, const Registration& registerMore = {});
    ~SceneHarness();

    HeadlessPlatform& Platform() { return *platform_; }
    Scene& GetScene() { return *scene_; }
    ComponentRegistry& Registry() { return registry_; }
    LogCapture& Log() { return *log_; }
    SceneDriver& Driver() { return *driver_; }
    // The recorded analytics events (the platform has no data folder).
    RecordingAnalytics& Analytics();
    PreferenceStore& Prefs() { return platform_->Prefs(); }

    // Loads a layout under the root; no frame runs yet.
    Element* Load(std::string_view path) { return scene_->LoadLayout(path, scene_->Root()); }
    Element* Find(std::string_view path) const { return driver_->Find(path); }
    template <typename T> T* Get(std::string_view path) const {
        Element* element = Find(path);
        return element ? element->GetComponent<T>() : nullptr;
    }

    void Step(int frames = 1) { driver_->Step(frames); }
    void StepSeconds(double seconds) { driver_->StepSeconds(seconds); }
    bool Click(std::string_view path) { return driver_->Click(path); }
    bool Drag(std::string_view path, float dx, float dy, int steps = 10) {
        return driver_->Drag(path, dx, dy, steps);
    }
    bool Type(std::string_view path, std::string_view text) { return driver_->Type(path, text); }
    void Press(Key key) { driver_->Press(key); }
    std::optional<std::string> TextOf(std::string_view path) const { return driver_->TextOf(path); }
    const DrawList& Draws() const { return scene_->Draws(); }
    std::string Dump() const { return driver_->Dump(); }

  private:
    ComponentRegistry registry_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneDriver> driver_;
};

} // namespace partida
