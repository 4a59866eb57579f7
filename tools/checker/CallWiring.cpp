/*
 * Finds configured calls whose target has no component with the named operation. Check builds a
 * bare element tree for each layout document, noting component types in parts_ instead of creating
 * components, and hangs the game's scene under the scene root. It then walks the trees, where
 * CheckCalls judges the call lists of components and CheckPlayer the events of the clips a player
 * names. Record keeps one entry per JSON call, and the problems gathered there are reported at the
 * end, in the order the calls were first met.
 */
#include "tools/checker/CallWiring.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "game/startup/GameScene.h"

#include <algorithm>

namespace partida {

using nlohmann::json;

namespace {

// Null covers a non-object, an absent member and one that is not a string alike. The pointer leads
// into the document itself, so it lasts no longer than that.
const std::string* Text(const json& object, const char* member) {
    const auto found = object.is_object() ? object.find(member) : object.end();
    return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>()
                                                       : nullptr;
}

const json* Member(const json& object, const char* member) {
    const auto found = object.is_object() ? object.find(member) : object.end();
    return found == object.end() ? nullptr : &*found;
}

// A configured call list: every entry an object with "call".
bool IsCallList(const json& value) {
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(),
                       [](const json& call) { return Text(call, "call"); });
}

std::string Indexed(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

} // namespace

CallWiring::CallWiring(const ComponentRegistry& registry, ResourceStore& resources,
                       const std::map<std::string, json>& documents)
    : registry_(registry), documents_(documents),
      scene_(std::make_unique<Scene>(frames_, registry, resources)) {}

CallWiring::~CallWiring() = default;

// The path comes without its extension: "Layout/Menu" looks up "Layout/Menu.json". A document
// without an object as its "root", such as a pure clip file, gives null.
const json* CallWiring::LayoutDocument(const std::string& path) const {
    const auto found = documents_.find(path + ".json");
    if (found == documents_.end()) return nullptr;
    const json* root = Member(found->second, "root");
    return root && root->is_object() ? &found->second : nullptr;
}

std::unique_ptr<Element> CallWiring::BuildFile(const std::string& path,
                                               std::vector<std::string>& building) {
    const json* document = LayoutDocument(path);
    // building holds the files being built around this one. A path already among them would
    // include itself without end, so it is refused; the same file twice side by side is fine, as
    // its path is popped after each.
    if (!document || building.size() > LayoutLoader::kMaxIncludeDepth ||
        std::find(building.begin(), building.end(), path) != building.end())
        return nullptr;
    // Parts keep pointers to their scope, so each scope has its own allocation and stays put while
    // the vector grows.
    scopes_.push_back(std::make_unique<Scope>(Scope{path + ".json", document, nullptr}));
    Scope& scope = *scopes_.back();
    building.push_back(path);
    std::unique_ptr<Element> root = BuildElement((*document)["root"], scope, building);
    building.pop_back();
    scope.root = root.get();
    return root;
}

std::unique_ptr<Element> CallWiring::BuildElement(const json& node, const Scope& scope,
                                                  std::vector<std::string>& building) {
    std::unique_ptr<Element> element;
    // The included root becomes this element, and the node's own name, components and children are
    // then applied to it. Its parts can thus come from several files, and each remembers the scope
    // it was written in.
    if (const std::string* include = Text(node, "include")) element = BuildFile(*include, building);
    // Also the way out for an include that could not be built, so that what the node itself adds
    // is still checked.
    if (!element) element = scene_->CreateDetached("Element");
    if (const std::string* name = Text(node, "name")) element->SetName(*name);
    if (const json* components = Member(node, "components"); components && components->is_array()) {
        for (const json& entry : *components) {
            if (const std::string* type = Text(entry, "type"))
                parts_[element.get()].push_back({*type, &entry, &scope});
        }
    }
    if (const json* children = Member(node, "children"); children && children->is_array()) {
        for (const json& child : *children) {
            if (child.is_object()) scene_->Attach(BuildElement(child, scope, building), *element);
        }
    }
    return element;
}

// The first character chooses where to start: "@Layout/Menu" is the root of that loaded file,
// "~/Hud" looks under the scene root, "/Hud" under the root of the file that holds the call, and
// other paths start at the element itself.
Element* CallWiring::Resolve(std::string_view path, Element& self, const Scope& scope) const {
    if (path.starts_with("@")) {
        const auto found = loads_.find(path.substr(1));
        return found == loads_.end() ? nullptr : found->second;
    }
    if (path == "~" || path.starts_with("~/")) return scene_->Root().Find(path.substr(1));
    if (path.starts_with("/")) return scope.root ? scope.root->Find(path.substr(1)) : nullptr;
    return self.Find(path);
}

std::string CallWiring::Place(const Element& element, const Scope& scope) const {
    std::string place = element.Name();
    // Climbs to the root of the given file and no further, so a part written in an included file
    // is named from that file's root.
    for (const Element* e = &element; e != scope.root && e->Parent(); e = e->Parent())
        place = e->Parent()->Name() + "/" + place;
    return place;
}

void CallWiring::Check(const Report& report) {
    for (const auto& [file, document] : documents_) {
        if (!file.ends_with(".json")) continue;
        const std::string path = file.substr(0, file.size() - 5);
        if (!LayoutDocument(path)) continue;
        std::vector<std::string> building;
        if (std::unique_ptr<Element> root = BuildFile(path, building)) {
            // The raw pointer stays valid when ownership moves to detached_ or into the scene.
            loads_.emplace(path, root.get());
            detached_.push_back(std::move(root));
        }
    }
    // The game's scene is loaded under the root, where "~/" paths look.
    if (const auto scene = loads_.find(GameScene::kLayout); scene != loads_.end()) {
        const auto owned = std::find_if(detached_.begin(), detached_.end(), [&](const auto& root) {
            return root.get() == scene->second;
        });
        scene_->Attach(std::move(*owned), scene_->Root());
        detached_.erase(owned);
    }
    // Starts after the last file is built, since an "@" target may lie in any of them and "~/"
    // needs the scene attached.
    for (const auto& [path, root] : loads_)
        Walk(*root);

    // Clips that no player plays: their events name what some registered type has.
    for (const auto& [file, document] : documents_) {
        const json* clips = Member(document, "clips");
        if (!clips || !clips->is_object()) continue;
        for (const auto& [name, clip] : clips->items()) {
            const json* events = Member(clip, "events");
            if (!events || !events->is_array()) continue;
            for (std::size_t i = 0; i < events->size(); ++i) {
                // An event that a player already led to keeps its first entry, with its target
                // found. A new one has no target and falls to NoTypeHas below.
                if (Text((*events)[i], "call"))
                    Record((*events)[i], file, "clip " + name + ", " + Indexed("events", i));
            }
        }
    }
    for (const json* key : order_) {
        Use& use = uses_.at(key);
        // No place gave this call a target, so the check is weaker: some registered type must have
        // the operation.
        if (!use.targetFound) {
            if (auto problem = NoTypeHas(use.component, use.operation))
                use.problems.insert(use.label + " calls " + use.operation + ", " + *problem);
        }
        for (const std::string& problem : use.problems)
            report(use.file, problem);
    }
}

void CallWiring::Walk(Element& element) {
    if (const auto found = parts_.find(&element); found != parts_.end()) {
        for (const Part& part : found->second) {
            for (const auto& [member, value] : part.fields->items()) {
                if (IsCallList(value)) CheckCalls(element, part, member, value);
            }
            if (part.type == "AnimationPlayer") CheckPlayer(element, part);
        }
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        Walk(element.Child(i));
}

// Keyed by the address of the JSON entry, so a file included in three places still has one entry
// per call, labelled by the place met first. The entry must have a string "call", which the
// callers check beforehand.
CallWiring::Use& CallWiring::Record(const json& call, const std::string& file,
                                    const std::string& label) {
    const auto [found, added] = uses_.try_emplace(&call);
    Use& use = found->second;
    if (added) {
        order_.push_back(&call);
        use.file = file;
        use.label = label;
        use.operation = *Text(call, "call");
        if (const std::string* component = Text(call, "component")) use.component = *component;
    }
    return use;
}

void CallWiring::CheckCalls(Element& element, const Part& part, const std::string& member,
                            const json& calls) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const json& call = calls[i];
        Use& use =
            Record(call, part.scope->file,
                   Place(element, *part.scope) + ", " + part.type + "." + Indexed(member, i));
        const std::string* path = Text(call, "target");
        const std::string target = path ? *path : ".";
        const Element* found = Resolve(target, element, *part.scope);
        // Left unresolved here, the call may still find its target where the file is included
        // elsewhere.
        if (!found) continue;
        use.targetFound = true;
        if (auto problem = Lacks(*found, use.component, use.operation))
            use.problems.insert(use.label + " calls " + use.operation + " on " + target + " (" +
                                found->Name() + "), " + *problem);
    }
}

void CallWiring::CheckPlayer(Element& element, const Part& part) {
    std::vector<std::string> names;
    if (const json* states = Member(*part.fields, "states")) {
        for (const auto& [state, clip] : states->items()) {
            if (clip.is_string()) names.push_back(clip.get<std::string>());
        }
    }
    for (const std::string& name : names) {
        // Searched from the file that declares the player, which may not be the file the clip is
        // in; the label takes the latter.
        const auto clip = FindClip(*part.scope, name);
        const json* events = clip ? Member(*clip->second, "events") : nullptr;
        if (!events || !events->is_array()) continue;
        for (std::size_t i = 0; i < events->size(); ++i) {
            const json& event = (*events)[i];
            if (!Text(event, "call")) continue;
            Use& use = Record(event, clip->first, "clip " + name + ", " + Indexed("events", i));
            // Events go to the player's own element, so a target is known without a lookup.
            use.targetFound = true;
            if (auto problem = Lacks(element, use.component, use.operation))
                use.problems.insert(use.label + " calls " + use.operation + " on its player " +
                                    Place(element, *part.scope) + " (" + part.scope->file + "), " +
                                    *problem);
        }
    }
}

std::optional<std::pair<std::string, const json*>>
CallWiring::FindClip(const Scope& scope, std::string_view name) const {
    const auto inFile = [&](const std::string& file) -> const json* {
        const auto found = documents_.find(file);
        const json* clips = found == documents_.end() ? nullptr : Member(found->second, "clips");
        const json* clip = clips ? Member(*clips, std::string(name).c_str()) : nullptr;
        return clip && clip->is_object() ? clip : nullptr;
    };
    // The file's own clip wins over an imported one of the same name, and among clipFiles the
    // first listed.
    if (const json* own = inFile(scope.file)) return std::make_pair(scope.file, own);
    if (const json* files = Member(*scope.document, "clipFiles"); files && files->is_array()) {
        for (const json& file : *files) {
            if (!file.is_string()) continue;
            const std::string path = file.get<std::string>() + ".json";
            if (const json* imported = inFile(path)) return std::make_pair(path, imported);
        }
    }
    return std::nullopt;
}

// Returns nothing as soon as one component, of the named type if there is one, has the operation.
// Otherwise it returns the end of the sentence: a Show meant for a Label gives "which has no Label
// component" when the element has none, and the list of its components in other cases.
std::optional<std::string> CallWiring::Lacks(const Element& target, const std::string& component,
                                             const std::string& operation) const {
    std::vector<std::string> types;
    if (const auto found = parts_.find(&target); found != parts_.end()) {
        for (const Part& part : found->second)
            types.push_back(part.type);
    }
    bool typed = false;
    for (const std::string& type : types) {
        if (!component.empty() && type != component) continue;
        typed = true;
        const TypeInfo* info = registry_.Find(type);
        if (info && info->FindOperation(operation)) return std::nullopt;
    }
    if (!component.empty() && !typed) return "which has no " + component + " component";
    std::string listed;
    for (const std::string& type : types)
        listed += (listed.empty() ? "" : ", ") + type;
    return "which none of its components (" + (listed.empty() ? "none" : listed) + ") has";
}

std::optional<std::string> CallWiring::NoTypeHas(const std::string& component,
                                                 const std::string& operation) const {
    for (const TypeInfo* type : registry_.Types()) {
        if (!component.empty() && type->Name() != component) continue;
        if (type->FindOperation(operation)) return std::nullopt;
    }
    // Tells a component name that is not registered from a registered one that lacks the
    // operation.
    if (!component.empty() && !registry_.Find(component))
        return "of " + component + ", which is no registered component type";
    return component.empty() ? "which no registered component type has"
                             : "which " + component + " does not have";
}

} // namespace partida
