#pragma once

#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class ClipSet;
class Component;
class Element;
class Scene;

// Reads layout files (JSON under resources/, paths without extension):
//   {"root": ELEMENT, "clips": {"Name": CLIP, ...}, "clipFiles": ["Layout/Clips/Popups"]}
// ELEMENT is
//   {"name": "Title", "active": true,
//    "rect": {"anchors": [x0, y0, x1, y1] or "stretch", "anchorMin": [x, y], "anchorMax": [x, y],
//             "pivot": [x, y], "pos": [x, y], "size": [w, h], "scale": s or [x, y], "rotation":
//             deg},
//    "components": [{"type": "Label", "text": "Hola", ...}, ...],
//    "children": [ELEMENT, ...]}
// or {"include": "Layout/Other", ...} to build another file's root here (the other keys then
// override or add to it). Component fields are bound after the whole file is built, so
// references may point forward; references are paths (see BindContext). Components are
// created in file order, which is the order of their creation steps. Every problem, a
// member of the wrong JSON type among them, is an error line naming the file and element; the
// member keeps its default, a component or child that does not fit is left out, and the rest
// of the file still loads.
//
// Includes are bounded per load (each Load, LoadDetached): at most kMaxIncludeDepth files
// inside one another, kMaxIncludes in all, and never a file inside itself. The first include
// past a bound is one error line, and the load builds no include after it.
class LayoutLoader {
  public:
    static constexpr std::size_t kMaxIncludeDepth = 8;
    static constexpr int kMaxIncludes = 256;

    explicit LayoutLoader(Scene& scene);
    ~LayoutLoader();

    // Builds the file's tree as the last child of `parent`; nullptr when unreadable.
    Element* Load(std::string_view path, Element& parent);
    // Builds the file's tree outside the scene's tree (a template).
    std::unique_ptr<Element> LoadDetached(std::string_view path);
    // Reads a file of clips only: {"clips": {...}}.
    std::unique_ptr<ClipSet> LoadClips(std::string_view path);

  private:
    struct Scope;
    struct Pending {
        Component* component;
        const nlohmann::json* fields;
        Scope* scope;
    };
    class Context;

    std::unique_ptr<Element> BuildFile(std::string_view path);
    // `parent` is the place of the element's parent in its file, for messages: "Panel/Title".
    std::unique_ptr<Element> BuildElement(const nlohmann::json& node, Scope& scope,
                                          const std::string& parent);
    std::unique_ptr<Element> Include(std::string_view path, const Scope& scope,
                                     const std::string& where);
    void AddComponents(const nlohmann::json& list, Element& element, Scope& scope,
                       const std::string& where);
    void ReadRect(const nlohmann::json& rect, Element& element, const Scope& scope,
                  const std::string& where);
    void Bind();
    const nlohmann::json* ReadDocument(std::string_view path);
    void Error(const Scope& scope, const std::string& where, const std::string& message) const;

    Scene& scene_;
    std::vector<std::unique_ptr<nlohmann::json>> documents_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<Pending> pending_;
    std::vector<std::string> building_; // the files being built, each inside the one before
    int includes_ = 0;
    bool includesStopped_ = false;
};

} // namespace partida
