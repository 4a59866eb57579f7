#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/startup/IGeneralContainer.h"

#include <optional>
#include <vector>

namespace partida {

class AnimationPlayer;
class Level;
class LevelButton;
class LevelInfoController;
class LocalizedText;
class ScrollView;
template <typename T> class TypeBuilder;

// The level selector: the levels of the catalogue as buttons on two tabs, boards and modes.
// The buttons are built on the first showing of the run and kept; every showing refreshes
// their labels in the current language and opens the boards tab scrolled to the top.
class LevelSelectorController final : public Component,
                                      public IGeneralContainer,
                                      public BackReceiver {
  public:
    // Back to the main menu, as the header's back control.
    bool OnBack() override;
    static void Describe(TypeBuilder<LevelSelectorController>& type);

    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    // The back control: to the main menu.
    void PrevContainer() override;

    void InstantiateLevelButtons(LevelButton& levelButtonTemplate, Element& bContainer,
                                 Element& mContainer);
    void ShowBoards();
    void ShowModes();
    // The information popup's play control: opens the level's screen and hides the selector.
    void Play_Click(const Level& level);

  private:
    void UpdateUI();
    void HideBoards();
    void HideModes();
    void HideLevelInfo();
    static void Refresh(const Ref<LocalizedText>& label);
    static void RefreshButtons(const std::vector<Ref<LevelButton>>& buttons);
    static std::vector<Ref<LevelButton>> CollectButtons(const Ref<Element>& container);

    Ref<LevelInfoController> levelInfoController;
    Ref<LocalizedText> title;
    Ref<LocalizedText> boardsTitle;
    Ref<LocalizedText> modesTitle;
    std::optional<std::vector<Ref<LevelButton>>> boardsButtons;
    std::optional<std::vector<Ref<LevelButton>>> modesButtons;
    Ref<Element> boardsContainer;
    Ref<Element> modesContainer;
    Ref<Element> boardsContent;
    Ref<Element> modesContent;
    Ref<ScrollView> boardsScroll;
    Ref<ScrollView> modesScroll;
    Ref<AnimationPlayer> boardsAC;
    Ref<AnimationPlayer> modesAC;
    Ref<LevelButton> levelButtonTemplate;
    bool levelsInstantiated = false;
};

} // namespace partida
