#pragma once

#include "engine/frame/FrameLoop.h"
#include "engine/tasks/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class ComponentRegistry;
class Element;
class ResourceStore;
class Scene;

// Proves the layouts' wiring against the game's component registry: every configured call (a
// list of {"target", "call", "arg", "component"}, such as a button's onClick) and every clip
// event names an operation that a component on its target has. Targets are found as the loader
// finds them, in every load a file takes part in: alone (a template, a layout opened by name)
// and inside each file that includes it, with Layout/Scene under the scene's root. A call
// whose target is found in none of them, and an event of a clip that no player plays, need the
// operation on some registered type. Each problem is one line "<file>: <problem>".
class CallWiring {
  public:
    using Report = std::function<void(const std::string& file, const std::string& problem)>;

    // `documents` are the content's JSON files by path ("Layout/Scene.json").
    CallWiring(const ComponentRegistry& registry, ResourceStore& resources,
               const std::map<std::string, nlohmann::json>& documents);
    ~CallWiring();
    CallWiring(const CallWiring&) = delete;
    CallWiring& operator=(const CallWiring&) = delete;

    void Check(const Report& report);

  private:
    // One file's part of one load: "/" paths start at its root.
    struct Scope {
        std::string file;
        const nlohmann::json* document = nullptr;
        Element* root = nullptr;
    };
    // A component as the layout writes it.
    struct Part {
        std::string type;
        const nlohmann::json* fields = nullptr;
        const Scope* scope = nullptr;
    };
    // A call or an event, with what was found in the loads that reach it.
    struct Use {
        std::string file;
        std::string label; // "Safe/Play, Button.onClick[0]" or "clip Hide, events[1]"
        std::string component;
        std::string operation;
        bool targetFound = false;
        std::set<std::string> problems;
    };

    const nlohmann::json* LayoutDocument(const std::string& path) const;
    std::unique_ptr<Element> BuildFile(const std::string& path, std::vector<std::string>& building);
    std::unique_ptr<Element> BuildElement(const nlohmann::json& node, const Scope& scope,
                                          std::vector<std::string>& building);
    Element* Resolve(std::string_view path, Element& self, const Scope& scope) const;

    void Walk(Element& element);
    void CheckCalls(Element& element, const Part& part, const std::string& member,
                    const nlohmann::json& calls);
    void CheckPlayer(Element& element, const Part& part);
    // The clip `name` as the player's file finds it: its own clips, then its clip files.
    std::optional<std::pair<std::string, const nlohmann::json*>>
    FindClip(const Scope& scope, std::string_view name) const;
    Use& Record(const nlohmann::json& call, const std::string& file, const std::string& label);
    // Why `operation` cannot be called on `target`, or nothing.
    std::optional<std::string> Lacks(const Element& target, const std::string& component,
                                     const std::string& operation) const;
    std::optional<std::string> NoTypeHas(const std::string& component,
                                         const std::string& operation) const;
    std::string Place(const Element& element, const Scope& scope) const;

    const ComponentRegistry& registry_;
    const std::map<std::string, nlohmann::json>& documents_;
    Scheduler scheduler_;
    FrameLoop frames_{scheduler_};
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::map<const Element*, std::vector<Part>> parts_;
    std::vector<std::unique_ptr<Element>> detached_;
    std::map<std::string, Element*, std::less<>> loads_; // each file's own load, by path
    std::map<const nlohmann::json*, Use> uses_;
    std::vector<const nlohmann::json*> order_;
};

} // namespace partida
