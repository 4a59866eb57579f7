#include "engine/layout/LayoutLoader.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/Log.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace partida {

namespace {

using Json = nlohmann::json;
constexpr int kMaxIncludeDepth = 16;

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

// The element's place in its file, for messages: "Panel/Title".
std::string Where(const Element& element) {
    std::string where = element.Name();
    for (const Element* e = element.Parent(); e && e->Parent(); e = e->Parent())
        where = e->Name() + "/" + where;
    return where;
}

void ParseClips(const Json& list, std::string_view path, ClipSet& out) {
    if (!list.is_object()) {
        Log::Error("Layout " + std::string(path) + ": \"clips\" is not an object");
        return;
    }
    for (const auto& [name, json] : list.items()) {
        std::string error;
        if (auto clip = AnimationClip::FromJson(json, error)) {
            out.Add(name, std::move(clip));
        } else {
            Log::Error("Layout " + std::string(path) + ", clip " + name + ": " + error);
        }
    }
}

} // namespace

struct LayoutLoader::Scope {
    std::string path;
    Element* root = nullptr;
    ClipSet clips;
    std::vector<const ClipSet*> imported;
};

class LayoutLoader::Context final : public BindContext {
  public:
    Context(LayoutLoader& loader, const Pending& pending) : loader_(loader), pending_(pending) {}

    void SetField(const std::string& field) { field_ = field; }
    Element& Self() override { return pending_.component->GetElement(); }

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
        loader_.Error(*pending_.scope, Where(component.GetElement()),
                      type + "." + field_ + " " + std::string(message));
    }

  private:
    LayoutLoader& loader_;
    const Pending& pending_;
    std::string field_;
};

LayoutLoader::LayoutLoader(Scene& scene) : scene_(scene) {}

LayoutLoader::~LayoutLoader() = default;

void LayoutLoader::Error(const Scope& scope, const std::string& where,
                         const std::string& message) const {
    Log::Error("Layout " + scope.path + (where.empty() ? "" : ", " + where) + ": " + message);
}

Element* LayoutLoader::Load(std::string_view path, Element& parent) {
    std::unique_ptr<Element> root = LoadDetached(path);
    if (!root) return nullptr;
    return &scene_.Attach(std::move(root), parent);
}

std::unique_ptr<Element> LayoutLoader::LoadDetached(std::string_view path) {
    std::unique_ptr<Element> root = BuildFile(path, 0);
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
    auto document = std::make_unique<Json>(Json::parse(*text, nullptr, false));
    if (document->is_discarded() || !document->is_object()) {
        Log::Error("Layout " + std::string(path) + " is not a JSON object");
        return nullptr;
    }
    documents_.push_back(std::move(document));
    return documents_.back().get();
}

std::unique_ptr<ClipSet> LayoutLoader::LoadClips(std::string_view path) {
    const Json* document = ReadDocument(path);
    if (!document) return nullptr;
    auto clips = std::make_unique<ClipSet>();
    if (document->contains("clips")) ParseClips((*document)["clips"], path, *clips);
    return clips;
}

std::unique_ptr<Element> LayoutLoader::BuildFile(std::string_view path, int depth) {
    if (depth > kMaxIncludeDepth) {
        Log::Error("Layout " + std::string(path) + ": includes nest too deep (a cycle?)");
        return nullptr;
    }
    const Json* document = ReadDocument(path);
    if (!document) return nullptr;
    if (!document->contains("root") || !(*document)["root"].is_object()) {
        Log::Error("Layout " + std::string(path) + " has no \"root\" element");
        return nullptr;
    }
    scopes_.push_back(std::make_unique<Scope>());
    Scope& scope = *scopes_.back();
    scope.path = std::string(path);
    if (document->contains("clips")) ParseClips((*document)["clips"], path, scope.clips);
    if (document->contains("clipFiles")) {
        for (const Json& file : (*document)["clipFiles"]) {
            const ClipSet* imported =
                file.is_string() ? scene_.Clips(file.get<std::string>()) : nullptr;
            if (imported) {
                scope.imported.push_back(imported);
            } else {
                Log::Error("Layout " + scope.path + ": a clip file could not be read");
            }
        }
    }
    for (const auto& [key, value] : document->items()) {
        if (key != "root" && key != "clips" && key != "clipFiles")
            Log::Error("Layout " + scope.path + ": unknown key \"" + key + "\"");
    }
    std::unique_ptr<Element> root = BuildElement((*document)["root"], scope, depth);
    scope.root = root.get();
    return root;
}

std::unique_ptr<Element> LayoutLoader::BuildElement(const Json& node, Scope& scope, int depth) {
    std::unique_ptr<Element> element;
    if (node.contains("include")) {
        if (node["include"].is_string())
            element = BuildFile(node["include"].get<std::string>(), depth + 1);
        if (!element) {
            Error(scope, node.value("name", std::string()), "include failed");
            element = scene_.CreateDetached(node.value("name", std::string("Element")));
        }
    } else {
        element = scene_.CreateDetached(node.value("name", std::string("Element")));
    }
    for (const auto& [key, value] : node.items()) {
        if (key == "name") {
            if (value.is_string()) element->SetName(value.get<std::string>());
        } else if (key == "active") {
            if (value.is_boolean()) {
                element->SetActive(value.get<bool>());
            } else {
                Error(scope, Where(*element), "\"active\" is true or false");
            }
        } else if (key == "rect") {
            ReadRect(value, *element, scope);
        } else if (key != "components" && key != "children" && key != "include") {
            Error(scope, Where(*element), "unknown key \"" + key + "\"");
        }
    }
    if (node.contains("components")) {
        for (const Json& entry : node["components"]) {
            const std::string type = entry.is_object() ? entry.value("type", std::string()) : "";
            const TypeInfo* info = scene_.Registry().Find(type);
            if (!info) {
                Error(scope, Where(*element), "unknown component type \"" + type + "\"");
                continue;
            }
            Component& component = element->AddComponent(info->Create());
            pending_.push_back({&component, &entry, &scope});
        }
    }
    if (node.contains("children")) {
        for (const Json& child : node["children"]) {
            if (!child.is_object()) {
                Error(scope, Where(*element), "a child is not an object");
                continue;
            }
            if (std::unique_ptr<Element> built = BuildElement(child, scope, depth))
                scene_.Attach(std::move(built), *element);
        }
    }
    return element;
}

void LayoutLoader::ReadRect(const Json& rect, Element& element, const Scope& scope) {
    if (!rect.is_object()) {
        Error(scope, Where(element), "\"rect\" is an object");
        return;
    }
    RectTransform& t = element.Transform();
    auto vec = [&](const char* key, Vec2& out) {
        if (rect.contains(key) && !ReadVec(rect[key], out))
            Error(scope, Where(element), std::string("rect.") + key + " expects [x, y]");
    };
    if (rect.contains("anchors")) {
        const Json& anchors = rect["anchors"];
        if (anchors == "stretch") {
            t.anchorMin = {0.0f, 0.0f};
            t.anchorMax = {1.0f, 1.0f};
            t.sizeDelta = {};
        } else if (anchors.is_array() && anchors.size() == 4 && anchors[0].is_number() &&
                   anchors[1].is_number() && anchors[2].is_number() && anchors[3].is_number()) {
            t.anchorMin = {anchors[0].get<float>(), anchors[1].get<float>()};
            t.anchorMax = {anchors[2].get<float>(), anchors[3].get<float>()};
        } else {
            Error(scope, Where(element), "rect.anchors expects [x0, y0, x1, y1] or \"stretch\"");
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
            Error(scope, Where(element), "rect.rotation expects degrees");
        }
    }
    for (const auto& [key, value] : rect.items()) {
        static const char* known[] = {"anchors", "anchorMin", "anchorMax", "pivot",
                                      "pos",     "size",      "scale",     "rotation"};
        if (std::find(std::begin(known), std::end(known), key) == std::end(known))
            Error(scope, Where(element), "unknown rect key \"" + key + "\"");
    }
}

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
            field->read(*pending.component, value, context);
        }
    }
    for (const Pending& pending : pending_)
        pending.component->OnConfigured();
    pending_.clear();
}

} // namespace partida
