#pragma once

#include "engine/resources/ResourceStore.h"

#include <memory>
#include <string_view>

namespace partida {

class AnimationClip;
class Element;

// What binding a configured field may ask of the layout being loaded. Errors name the layout,
// the element and the field; binding goes on with the field left as it was.
class BindContext {
  public:
    virtual ~BindContext() = default;

    // The element of the component being bound.
    virtual Element& Self() = 0;
    // An element by path: "/a/b" from the layout file's root, "a/b", "." or "../a" from Self,
    // "@Layout/File" a template file. nullptr, with an error line, when nothing matches.
    virtual Element* ResolveElement(std::string_view path) = 0;
    virtual PicturePtr LoadPicture(std::string_view path) = 0;
    // A clip of this layout file or of the clip files it imports; nullptr with an error line.
    virtual std::shared_ptr<const AnimationClip> FindClip(std::string_view name) = 0;
    virtual void Error(std::string_view message) = 0;
};

} // namespace partida
