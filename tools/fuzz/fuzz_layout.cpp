// Layout and clip files, whatever they hold: loading, copying, playing and laying them out must
// neither crash nor hang. The first byte chooses how the rest is read:
//   0  a layout loaded into the scene with the engine's components, every state it names
//      played, then a second of frames;
//   1  a layout read as a template with every component type of the game, and copied under a
//      hidden element (fields bound and copied; the game's steps do not run);
//   2  a clip file, played by a player whose states are the names the file holds.
#include "FuzzWorld.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EngineComponents.h"
#include "game/GameComponents.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

using namespace partida;

// Every quoted run of the text, as names worth playing.
std::set<std::string> QuotedNames(std::string_view text) {
    std::set<std::string> names;
    for (std::size_t at = text.find('"'); at != std::string_view::npos && names.size() < 16;) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string_view::npos) break;
        names.emplace(text.substr(at + 1, end - at - 1));
        at = text.find('"', end + 1);
    }
    return names;
}

void PlayAndRun(Scene& scene, const std::set<std::string>& names) {
    std::vector<AnimationPlayer*> players;
    scene.Root().GetComponentsInChildren(players, true);
    for (AnimationPlayer* player : players) {
        for (const std::string& name : names)
            player->SetTrigger(name);
    }
    FuzzWorld::Get().Platform().StepFrames(12, 0.1f);
}

// A player over the clip file, with a child for each name so that tracks find targets.
std::string ClipPlayerLayout(const std::set<std::string>& names) {
    nlohmann::json states = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (const std::string& name : names) {
        states.push_back(name);
        children.push_back({{"name", name}, {"components", {{{"type", "Image"}}}}});
    }
    nlohmann::json layout = {
        {"clipFiles", {"Clips"}},
        {"root",
         {{"name", "Player"},
          {"components",
           {{{"type", "OpacityGroup"}}, {{"type", "AnimationPlayer"}, {"states", states}}}},
          {"children", children}}}};
    return layout.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static ComponentRegistry engineTypes = [] {
        ComponentRegistry registry;
        EngineComponents::Register(registry);
        return registry;
    }();
    static ComponentRegistry gameTypes = [] {
        ComponentRegistry registry;
        EngineComponents::Register(registry);
        GameComponents::Register(registry);
        return registry;
    }();
    FuzzWorld& world = FuzzWorld::Get();
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::set<std::string> names = QuotedNames(text);
    switch (data[0] % 3) {
    case 0: {
        world.Write("Fuzz", text);
        Scene scene(world.Platform().Frames(), engineTypes, world.Platform().Resources());
        scene.LoadLayout("Fuzz", scene.Root());
        PlayAndRun(scene, names);
        break;
    }
    case 1: {
        world.Write("Fuzz", text);
        Scene scene(world.Platform().Frames(), gameTypes, world.Platform().Resources());
        Element& hidden = scene.CreateElement("Hidden", scene.Root());
        hidden.SetActive(false);
        if (const Element* kept = scene.Template("Fuzz")) scene.Instantiate(*kept, hidden);
        break;
    }
    default: {
        world.Write("Clips", text);
        world.Write("Fuzz", ClipPlayerLayout(names));
        Scene scene(world.Platform().Frames(), engineTypes, world.Platform().Resources());
        scene.LoadLayout("Fuzz", scene.Root());
        PlayAndRun(scene, names);
        break;
    }
    }
    return 0;
}
