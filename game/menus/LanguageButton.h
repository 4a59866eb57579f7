#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace partida {

class Image;
template <typename T> class TypeBuilder;

// One language choice: its border (frame or check) shown while chosen; its flag, when it has one,
// opaque while chosen and faded otherwise.
class LanguageButton final : public Component {
  public:
    void Select();
    void Deselect();
    const std::string& Language() const { return language_; }
    bool IsSelected() const;

    static void Describe(TypeBuilder<LanguageButton>& type);

  private:
    void SetMarked(bool marked);

    Ref<Image> langImage_;
    std::string language_;
    Ref<Element> border_;
};

} // namespace partida
