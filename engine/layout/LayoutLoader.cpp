/*
 * Turns layout files into element trees in two phases. BuildFile parses a document, opens a Scope
 * for it and walks its nodes through BuildElement, which recurses into children and, through
 * Include, into other files; components are only created on the way and queued in pending_. Bind
 * then reads their fields, when each element a path may name exists, and calls OnConfigured last.
 * The queue points into documents_ and scopes_, so both must outlive it. Problems are logged and
 * building goes on with what is usable.
 */
#include "engine/layout/LayoutLoader.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/Log.h"
#include "engine/layout/JsonMember.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace partida {

namespace {

using Json = nlohmann::json;
using Kind = JsonMember::Kind;

// A single number fills both components, so a scale of 2 becomes (2, 2). On failure `out` is
// untouched, which lets callers pass the live field and keep its default.
bool ReadVec(const Json& json, Vec2& out) {
    if (json.is_number()) {
        out = {json.get<float>(), json.get<float>()};
        return true;
    }
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        return false;
    out = {json[0].get<float>(), json[1].get<float>()};
    return true;
}

// The element's place in its file, for messages: "Panel/Title", from the file's root `top`.
std::string Where(const Element& element, const Element* top) {
    std::string where = element.Name();
    // The climb stops at `top`, so an element of an included file is named from that file's root
    // and not from the file that includes it.
    for (const Element* e = &element; e != top && e->Parent(); e = e->Parent())
        where = e->Parent()->Name() + "/" + where;
    return where;
}

std::string Child(const std::string& where, const std::string& name) {
    return where.empty() ? name : where + "/" + name;
}

std::string Indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

void ParseClips(const Json& document, std::string_view path, ClipSet& out) {
    std::vector<std::string> problems;
    const Json* clips = JsonMember::Find(document, "clips", Kind::Object, problems);
    for (const std::string& problem : problems)
        Log::Error("Layout " + std::string(path) + ": " + problem);
    if (!clips) return;
    for (const auto& [name, json] : clips->items()) {
        // Cleared for each clip so that a message is logged only under the clip it belongs to.
        problems.clear();
        if (auto clip = AnimationClip::FromJson(json, problems)) out.Add(name, std::move(clip));
        for (const std::string& problem : problems)
            Log::Error("Layout " + std::string(path) + ", clip " + name + ": " + problem);
    }
}

} // namespace

// What one file's components need while they are bound. Each included file gets its own Scope, so
// its "/" paths and clip names resolve within that file. The imported sets are borrowed pointers
// and must live until Bind has finished.
struct LayoutLoader::Scope {
    std::string path;
    Element* root = nullptr;
    ClipSet clips;
    std::vector<const ClipSet*> imported;
};

// Answers the lookups of one pending component while its fields are read. Bind calls SetField
// before each read, because Error puts that name into the message. It keeps references to the
// loader and the queue entry, so it must not outlive either.
class LayoutLoader::Context final : public BindContext {
  public:
    Context(LayoutLoader& loader, const Pending& pending) : loader_(loader), pending_(pending) {}

    void SetField(const std::string& field) { field_ = field; }
    Element& Self() override { return pending_.component->GetElement(); }

    // The prefix picks where the search starts: "@" a template of the scene, "~" the scene's root,
    // "/" the root of the component's own file, and otherwise the component's element. A name that
    // merely begins with "~", such as "~x", takes the last branch. A failed search is logged here,
    // so callers only have to cope with nullptr.
    Element* ResolveElement(std::string_view path) override {
        Element* found = nullptr;
        if (path.starts_with("@")) {
            found = loader_.scene_.Template(path.substr(1));
        } else if (path == "~" || path.starts_with("~/")) {
            found = loader_.scene_.Root().Find(path.substr(1));
        } else if (path.starts_with("/")) {
            found = pending_.scope->root ? pending_.scope->root->Find(path.substr(1)) : nullptr;
        } else {
            found = Self().Find(path);
        }
        if (!found) Error("names " + std::string(path) + ", which does not exist");
        return found;
    }

    PicturePtr LoadPicture(std::string_view path) override {
        PicturePtr picture = loader_.scene_.Resources().LoadPicture(path);
        if (!picture) Error("names the picture " + std::string(path) + ", which does not exist");
        return picture;
    }

    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) override {
        // The file's own clips come first and hide imported ones of the same name; among the
        // imports, the earlier entry in clipFiles wins.
        if (auto clip = pending_.scope->clips.Find(name)) return clip;
        for (const ClipSet* imported : pending_.scope->imported) {
            if (auto clip = imported->Find(name)) return clip;
        }
        Error("names the clip " + std::string(name) + ", which is in no clip list of the file");
        return nullptr;
    }

    void Error(std::string_view message) override {
        const Component& component = *pending_.component;
        const std::string type = component.Type() ? component.Type()->Name() : "component";
        // Gives lines such as "Layout Menu, Panel/Title: Label.text expects ...", where the
        // component type and field replace a JSON position.
        loader_.Error(*pending_.scope, Where(component.GetElement(), pending_.scope->root),
                      type + "." + field_ + " " + std::string(message));
    }

  private:
    LayoutLoader& loader_;
    const Pending& pending_;
    std::string field_;
};

LayoutLoader::LayoutLoader(Scene& scene) : scene_(scene) {}

// Defined here because Scope and the JSON type are incomplete in the header, and the unique_ptr
// members need the full types to delete them.
LayoutLoader::~LayoutLoader() = default;

void LayoutLoader::Error(const Scope& scope, const std::string& where,
                         const std::string& message) const {
    Log::Error("Layout " + scope.path + (where.empty() ? "" : ", " + where) + ": " + message);
}

// The tree is attached only after LoadDetached has bound and configured it, so OnConfigured runs
// before the tree hangs under `parent`.
Element* LayoutLoader::Load(std::string_view path, Element& parent) {
    std::unique_ptr<Element> root = LoadDetached(path);
    if (!root) return nullptr;
    return &scene_.Attach(std::move(root), parent);
}

std::unique_ptr<Element> LayoutLoader::LoadDetached(std::string_view path) {
    std::unique_ptr<Element> root = BuildFile(path);
    // BuildFile's own failure returns come before it queues a component, so no entry is left
    // waiting for Bind.
    if (!root) return nullptr;
    Bind();
    return root;
}

const Json* LayoutLoader::ReadDocument(std::string_view path) {
    const std::optional<std::string> text = scene_.Resources().LoadText(path);
    if (!text) {
        Log::Error("Layout " + std::string(path) + " not found");
        return nullptr;
    }
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next test catches together with arrays and plain values.
    auto document = std::make_unique<Json>(Json::parse(*text, nullptr, false));
    if (document->is_discarded() || !document->is_object()) {
        Log::Error("Layout " + std::string(path) + " is not a JSON object");
        return nullptr;
    }
    // Kept because Pending::fields points into the document until Bind. The unique_ptr holds the
    // JSON at a fixed address while nested includes make the vector grow.
    documents_.push_back(std::move(document));
    return documents_.back().get();
}

// Returns nullptr only when the document can't be read; a file whose clips all fail still gives a
// set, an empty one.
std::unique_ptr<ClipSet> LayoutLoader::LoadClips(std::string_view path) {
    const Json* document = ReadDocument(path);
    if (!document) return nullptr;
    auto clips = std::make_unique<ClipSet>();
    ParseClips(*document, path, *clips);
    return clips;
}

std::unique_ptr<Element> LayoutLoader::BuildFile(std::string_view path) {
    const Json* document = ReadDocument(path);
    if (!document) return nullptr;
    const auto root = document->find("root");
    if (root == document->end() || !root->is_object()) {
        Log::Error("Layout " + std::string(path) + " has no \"root\" element");
        return nullptr;
    }
    scopes_.push_back(std::make_unique<Scope>());
    // This reference stays valid while includes add scopes, since the vector moves the pointers
    // and not the Scope objects.
    Scope& scope = *scopes_.back();
    scope.path = std::string(path);
    ParseClips(*document, path, scope.clips);
    std::vector<std::string> problems;
    if (const Json* files = JsonMember::Find(*document, "clipFiles", Kind::List, problems)) {
        for (std::size_t i = 0; i < files->size(); ++i) {
            const Json& file = (*files)[i];
            const ClipSet* imported =
                file.is_string() ? scene_.Clips(file.get<std::string>()) : nullptr;
            if (imported) {
                scope.imported.push_back(imported);
            } else {
                problems.push_back(Indexed("clipFiles", i) + ": a clip file could not be read");
            }
        }
    }
    for (const auto& [key, value] : document->items()) {
        if (key != "root" && key != "clips" && key != "clipFiles")
            problems.push_back("unknown key \"" + key + "\"");
    }
    for (const std::string& problem : problems)
        Log::Error("Layout " + scope.path + ": " + problem);
    // The path is on the stack only while its tree is built. Include can thus detect a file inside
    // itself, yet the same file may be included twice side by side.
    building_.push_back(scope.path);
    std::unique_ptr<Element> built = BuildElement(*root, scope, "");
    building_.pop_back();
    // Set once the tree is complete, which is early enough because "/" paths are resolved in Bind.
    scope.root = built.get();
    return built;
}

// Checks the bounds before building another file. A nullptr makes BuildElement fall back to an
// empty element, so the node's own keys still apply.
std::unique_ptr<Element> LayoutLoader::Include(std::string_view path, const Scope& scope,
                                               const std::string& where) {
    if (includesStopped_) return nullptr;
    std::string bound;
    // Compares the path text exactly; a cycle through another spelling of the same path is ended
    // by the depth bound instead.
    if (std::find(building_.begin(), building_.end(), path) != building_.end()) {
        bound = "includes " + std::string(path) + " inside itself";
    } else if (building_.size() > kMaxIncludeDepth) {
        bound = "includes nest more than " + std::to_string(kMaxIncludeDepth) + " files deep";
    } else if (includes_ >= kMaxIncludes) {
        bound = "has more than " + std::to_string(kMaxIncludes) + " includes in one load";
    }
    if (!bound.empty()) {
        // Later includes return at the top without a message, so one runaway file gives one line
        // about the bound.
        includesStopped_ = true;
        Error(scope, where, bound + "; no more includes are built");
        return nullptr;
    }
    // Counted before the file is read, so an include that fails also uses up one of the
    // kMaxIncludes.
    ++includes_;
    std::unique_ptr<Element> element = BuildFile(path);
    if (!element) Error(scope, where, "include failed");
    return element;
}

// Builds one node and everything below it. Members are fetched first and their problems held back,
// because the element's final name, needed for the messages, is known only after a possible
// include.
std::unique_ptr<Element> LayoutLoader::BuildElement(const Json& node, Scope& scope,
                                                    const std::string& parent) {
    std::vector<std::string> problems;
    const Json* include = JsonMember::Find(node, "include", Kind::Text, problems);
    const Json* name = JsonMember::Find(node, "name", Kind::Text, problems);
    const Json* active = JsonMember::Find(node, "active", Kind::Flag, problems);
    const Json* rect = JsonMember::Find(node, "rect", Kind::Object, problems);
    const Json* components = JsonMember::Find(node, "components", Kind::List, problems);
    const Json* children = JsonMember::Find(node, "children", Kind::List, problems);
    for (const auto& [key, value] : node.items()) {
        // A new key must be added to this list as well as to the lookups above, or it is reported
        // as unknown even though it works.
        static const char* known[] = {"include", "name",       "active",
                                      "rect",    "components", "children"};
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            problems.push_back("unknown key \"" + key + "\"");
    }

    const std::string named = name ? name->get<std::string>() : std::string("Element");
    std::unique_ptr<Element> element;
    if (include)
        element = Include(include->get_ref<const std::string&>(), scope, Child(parent, named));
    // Covers both a node without an include and one whose include failed.
    if (!element) element = scene_.CreateDetached(named);
    if (name) element->SetName(named);
    // Read back from the element because an included root keeps its own name when the node gives
    // none.
    const std::string where = Child(parent, element->Name());
    for (const std::string& problem : problems)
        Error(scope, where, problem);

    // From here the node's keys are laid over an included root: active and the given rect members
    // replace its values, while components and children are added after those it already has.
    if (active) element->SetActive(active->get<bool>());
    if (rect) ReadRect(*rect, *element, scope, where);
    if (components) AddComponents(*components, *element, scope, where);
    if (children) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            const Json& child = (*children)[i];
            if (!child.is_object()) {
                Error(scope, where, Indexed("children", i) + " is not an object; it is left out");
                continue;
            }
            scene_.Attach(BuildElement(child, scope, where), *element);
        }
    }
    return element;
}

void LayoutLoader::AddComponents(const Json& list, Element& element, Scope& scope,
                                 const std::string& where) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        // A non-object entry gets end(), so one test below handles it together with an object
        // lacking "type".
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (type == entry.end() || !type->is_string()) {
            Error(scope, where, Indexed("components", i) + " has no \"type\" text; it is left out");
            continue;
        }
        const TypeInfo* info = scene_.Registry().Find(type->get_ref<const std::string&>());
        if (!info) {
            Error(scope, where, "unknown component type \"" + type->get<std::string>() + "\"");
            continue;
        }
        Component& component = element.AddComponent(info->Create());
        // Only the addresses are queued. The component keeps its defaults until Bind, and the
        // queue order, with an included root's components ahead of the node's own, is the order of
        // binding.
        pending_.push_back({&component, &entry, &scope});
    }
}

// Writes only the members that are present, so a rect beside an include changes just those. The
// shorthand "anchors" is read first and the single keys after it, which lets them refine it.
void LayoutLoader::ReadRect(const Json& rect, Element& element, const Scope& scope,
                            const std::string& where) {
    RectTransform& t = element.Transform();
    auto vec = [&](const char* key, Vec2& out) {
        // The contains test must come first: operator[] on a const JSON object has no defined
        // result for a missing key.
        if (rect.contains(key) && !ReadVec(rect[key], out))
            Error(scope, where, std::string("rect.") + key + " expects [x, y]");
    };
    if (rect.contains("anchors")) {
        const Json& anchors = rect["anchors"];
        if (anchors == "stretch") {
            t.anchorMin = {0.0f, 0.0f};
            t.anchorMax = {1.0f, 1.0f};
            // Clears the default size of 100 by 100, which would otherwise be added to the
            // parent's. A "size" of [-20, -20] is read later and leaves the element 20 smaller
            // than its parent each way.
            t.sizeDelta = {};
        } else if (anchors.is_array() && anchors.size() == 4 && anchors[0].is_number() &&
                   anchors[1].is_number() && anchors[2].is_number() && anchors[3].is_number()) {
            t.anchorMin = {anchors[0].get<float>(), anchors[1].get<float>()};
            t.anchorMax = {anchors[2].get<float>(), anchors[3].get<float>()};
        } else {
            Error(scope, where, "rect.anchors expects [x0, y0, x1, y1] or \"stretch\"");
        }
    }
    vec("anchorMin", t.anchorMin);
    vec("anchorMax", t.anchorMax);
    vec("pivot", t.pivot);
    vec("pos", t.anchoredPosition);
    vec("size", t.sizeDelta);
    vec("scale", t.scale);
    if (rect.contains("rotation")) {
        if (rect["rotation"].is_number()) {
            t.rotation = rect["rotation"].get<float>();
        } else {
            Error(scope, where, "rect.rotation expects degrees");
        }
    }
    for (const auto& [key, value] : rect.items()) {
        static const char* known[] = {"anchors", "anchorMin", "anchorMax", "pivot",
                                      "pos",     "size",      "scale",     "rotation"};
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            Error(scope, where, "unknown rect key \"" + key + "\"");
    }
}

// Two loops, so that OnConfigured finds the fields of all queued components already read,
// including those later in the file. pending_ must not grow while they run, as that could
// invalidate the entry in use.
void LayoutLoader::Bind() {
    for (const Pending& pending : pending_) {
        const TypeInfo& type = *pending.component->Type();
        Context context(*this, pending);
        for (const auto& [key, value] : pending.fields->items()) {
            if (key == "type") continue;
            context.SetField(key);
            const TypeInfo::Field* field = type.FindField(key);
            if (!field) {
                context.Error("is not a field of " + type.Name());
                continue;
            }
            // The result is not used here, so a reader that refuses a value has to report it
            // through the context, as the padding reader of LayoutGroup does.
            field->read(*pending.component, value, context);
        }
    }
    for (const Pending& pending : pending_)
        pending.component->OnConfigured();
    pending_.clear();
}

} // namespace partida
