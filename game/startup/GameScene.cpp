/*
 * Registers the engine's and the game's component types, then builds the scene and loads its
 * layout; the registry is filled first because the scene creates the layout's components through
 * it.
 */
#include "game/startup/GameScene.h"

#include "engine/ui/EngineComponents.h"
#include "game/GameComponents.h"

namespace partida {

void GameScene::RegisterComponents(ComponentRegistry& registry) {
    EngineComponents::Register(registry);
    GameComponents::Register(registry);
}

GameScene::GameScene(FrameLoop& frames, ResourceStore& resources) {
    RegisterComponents(registry_);
    scene_ = std::make_unique<Scene>(frames, registry_, resources);
    loaded_ = scene_->LoadLayout(kLayout, scene_->Root()) != nullptr;
}

} // namespace partida
