#pragma once

#include "engine/layout/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/model/Level.h"
#include "game/popups/InfoPopup.h"

#include <string>
#include <vector>

namespace partida {

class AgeCheckPopup;
class AnimationPlayer;
class Button;
class ExamplePage;
class Image;
class Label;
class LocalizedText;
class OpacityGroup;
class ScrollView;
template <typename T> class TypeBuilder;

// The level information popup over the level selector: the level's colours, title,
// description and example pages (swiped by the carousel on `pages`), and the play control.
// Each opening rebuilds the pages and rebinds the play control, so nothing of an earlier
// level stays. Its "only our cards" switch is locked while the level has no own cards to
// draw; a spicy level asks the age check before it opens.
class LevelInfoController final : public InfoPopup {
  public:
    // How the locked "only our cards" switch shows.
    static constexpr float kLockedAlpha = 0.55f;

    void Open(const Level& level);

    Element* Pages() const { return pages.Get(); }
    Button* PlayButton() const { return playButton.Get(); }
    // The "only our cards" switch of the level shown.
    void ToggleOwnCards();

    static void Describe(TypeBuilder<LevelInfoController>& type);

  protected:
    void OnFirstFrame() override;

  private:
    void BuildPages(const Level& level);
    void BindPlay(const Level& level);
    std::size_t OwnCardCount() const;
    void ShowOwnCards();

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
    Ref<AgeCheckPopup> ageCheck;
    Ref<OpacityGroup> ownCardsLock;
    Ref<AnimationPlayer> ownCardsSwitch;
    Ref<Label> ownCardsCount;
    Level level_;
};

} // namespace partida
