#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/startup/IGeneralContainer.h"

#include <string>
#include <vector>

namespace partida {

class AnimationPlayer;
class AvatarSelectorPopup;
class Image;
class LocalizedText;
class Player;
class PlayerMenu;
class ResumeOffer;
template <typename T> class TypeBuilder;

// The main menu: one row per roster entry, the player editor, the language panel and the
// start control (two players at least). Rows are built once, before the first frame, from the
// roster loaded at start-up; afterwards they are only appended or destroyed, so they mirror it.
class MainMenuController final : public Component, public IGeneralContainer, public BackReceiver {
  public:
    // Closes the open language panel. The menu is the first screen and has nothing behind
    // it, so otherwise the back control is not taken (the platform may use it).
    bool OnBack() override;
    static void Describe(TypeBuilder<MainMenuController>& type);

    void ShowContainer() override;
    void HideContainer() override;
    // The start control.
    void NextContainer() override;
    void PrevContainer() override;

    void InstantiatePlayers();
    // A new row at the end of the list for this roster entry.
    PlayerMenu* InstantiatePlayer(Player& player);
    void UpdateLanguage();
    void OpenAvatarSelector();
    void OpenAvatarSelector(PlayerMenu* player);
    // Opens or closes the language panel with its blur layer.
    void LanguageButton_Click();
    void LanguageSelector_Click(const std::string& lang);

  protected:
    void OnFirstFrame() override;
    void OnFrame(float deltaSeconds) override;

  private:
    void MarkCurrentLanguage();

    Ref<PlayerMenu> playerTemplate_;
    Ref<Element> playerContainer_;
    Ref<Element> languageContainer_;
    Ref<AvatarSelectorPopup> avatarSelectorPopup_;
    Ref<Image> languageImage_;
    Ref<Image> blurLanguagePanel_;
    Ref<LocalizedText> title_;
    Ref<LocalizedText> startButtonText_;
    Ref<LocalizedText> playerPlaceholder_;
    Ref<LocalizedText> addText_;
    // The screen's other fixed labels (the language names of the panel).
    std::vector<Ref<LocalizedText>> texts_;
    Ref<AnimationPlayer> addButtonAC_;
    // Offers the saved match at the first showing; the order switch shows with two players.
    Ref<ResumeOffer> resumeOffer_;
    Ref<Element> randomOrder_;
};

} // namespace partida
