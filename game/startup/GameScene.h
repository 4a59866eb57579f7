#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace partida {

class FrameLoop;
class ResourceStore;

// The game's single scene: every component type registered, "Layout/Scene" loaded under the
// root. Its creation steps run at once; the start-up itself begins with the first frame.
class GameScene {
  public:
    static constexpr const char* kLayout = "Layout/Scene";

    // The engine's and the game's component types.
    static void RegisterComponents(ComponentRegistry& registry);

    GameScene(FrameLoop& frames, ResourceStore& resources);

    Scene& Get() { return *scene_; }
    // The layout was read (a missing file leaves an empty scene and an error line).
    bool Loaded() const { return loaded_; }

  private:
    ComponentRegistry registry_;
    std::unique_ptr<Scene> scene_;
    bool loaded_ = false;
};

} // namespace partida
