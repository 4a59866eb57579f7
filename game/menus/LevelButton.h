#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/model/Level.h"

namespace partida {

class Button;
class Image;
class LocalizedText;
template <typename T> class TypeBuilder;

// One level's button on the level selector: its banner picture, its title, and a tap that
// opens the level information popup for it. The banner image sits on a child element, so a
// level without a picture hides only the banner.
class LevelButton final : public Component {
  public:
    const Level& GetLevel() const { return level; }
    // Configures the button for the level and adds the handler that opens its popup; the
    // selector sets it once per button.
    void SetLevel(const Level& value);
    void SetButtonImage();
    LocalizedText* Text() const { return localizedText.Get(); }

    static void Describe(TypeBuilder<LevelButton>& type);

  private:
    Level level;
    Ref<Image> selectorImage;
    Ref<Button> button;
    Ref<LocalizedText> localizedText;
};

} // namespace partida
