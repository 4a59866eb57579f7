#pragma once

#include "engine/layout/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/popups/InfoPopup.h"

#include <vector>

namespace partida {

class Button;
class ExamplePage;
class Image;
class Level;
class LocalizedText;
class ScrollView;
template <typename T> class TypeBuilder;

// The level information popup over the level selector: the level's colours, title,
// description and example pages (swiped by the carousel on `pages`), and the play control.
// Each opening rebuilds the pages and rebinds the play control, so nothing of an earlier
// level stays.
class LevelInfoController final : public InfoPopup {
  public:
    void Open(const Level& level);

    Element* Pages() const { return pages.Get(); }
    Button* PlayButton() const { return playButton.Get(); }

    static void Describe(TypeBuilder<LevelInfoController>& type);

  protected:
    void OnFirstFrame() override;

  private:
    void BuildPages(const Level& level);
    void BindPlay(const Level& level);

    Ref<Image> backgroundImage;
    Ref<Image> gradientImage;
    Ref<LocalizedText> titleLt;
    Ref<LocalizedText> descriptionLt;
    Ref<LocalizedText> playLt;
    Ref<Element> pages;
    Vec2 startPos;
    Ref<ScrollView> descScroll;
    Ref<Button> playButton;
    Ref<Image> gooseImage;
    Ref<ExamplePage> examplePageTemplate;
    // The popup's other fixed labels (the examples caption), refreshed with the play label.
    std::vector<Ref<LocalizedText>> texts;
};

} // namespace partida
