/*
 * Runs the main menu: the player rows, the language panel and the step on to the level selector.
 * The first frame closes the language panel, builds a row per roster entry and then lets
 * ResumeOffer look for a saved match. After that each frame reads the roster size to switch the
 * hint and the order control. GameManager::lang is the shared source for the flag, the labels and
 * the marked language, so it has to change before UpdateLanguage runs.
 */
#include "game/menus/MainMenuController.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/AvatarSelectorPopup.h"
#include "game/menus/LanguageButton.h"
#include "game/menus/LevelSelectorController.h"
#include "game/menus/PlayerMenu.h"
#include "game/menus/ResumeOffer.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"

#include <string>

namespace partida {

namespace {
// Shared by the start check and by OnFrame, so the hint gives way to the order control at the very
// count that lets the game start.
constexpr std::size_t kMinPlayers = 2;

void Refresh(const Ref<LocalizedText>& text) {
    if (text) text->SetText();
}

// Reads the element's own flag, so the result depends on its state before the call: callers must
// know whether they are opening or closing.
void Toggle(Element* element) {
    if (element) element->SetActive(!element->ActiveSelf());
}
} // namespace

// OpenAvatarSelector is overloaded, so its address alone would be ambiguous; the cast picks the
// version without arguments.
void MainMenuController::Describe(TypeBuilder<MainMenuController>& type) {
    type.Field("playerTemplate", &MainMenuController::playerTemplate_)
        .Field("playerContainer", &MainMenuController::playerContainer_)
        .Field("languageContainer", &MainMenuController::languageContainer_)
        .Field("avatarSelectorPopup", &MainMenuController::avatarSelectorPopup_)
        .Field("languageImage", &MainMenuController::languageImage_)
        .Field("blurLanguagePanel", &MainMenuController::blurLanguagePanel_)
        .Field("title", &MainMenuController::title_)
        .Field("startButtonText", &MainMenuController::startButtonText_)
        .Field("playerPlaceholder", &MainMenuController::playerPlaceholder_)
        .Field("addText", &MainMenuController::addText_)
        .Field("texts", &MainMenuController::texts_)
        .Field("addButtonAC", &MainMenuController::addButtonAC_)
        .Field("resumeOffer", &MainMenuController::resumeOffer_)
        .Field("randomOrder", &MainMenuController::randomOrder_)
        .Operation("ShowContainer", &MainMenuController::ShowContainer)
        .Operation("HideContainer", &MainMenuController::HideContainer)
        .Operation("NextContainer", &MainMenuController::NextContainer)
        .Operation("PrevContainer", &MainMenuController::PrevContainer)
        .Operation("UpdateLanguage", &MainMenuController::UpdateLanguage)
        .Operation("OpenAvatarSelector", static_cast<void (MainMenuController::*)()>(
                                             &MainMenuController::OpenAvatarSelector))
        .Operation("LanguageButton_Click", &MainMenuController::LanguageButton_Click)
        .Operation("LanguageSelector_Click", &MainMenuController::LanguageSelector_Click);
}

// The panel and its blur layer both start closed. LanguageButton_Click flips each one separately,
// so they must begin in the same state to stay together.
void MainMenuController::OnFirstFrame() {
    if (Element* panel = languageContainer_.Get()) panel->SetActive(false);
    if (Image* blur = blurLanguagePanel_.Get()) blur->GetElement().SetActive(false);
    InstantiatePlayers();
    if (ResumeOffer* offer = resumeOffer_.Get()) offer->Offer();
}

// The roster is read on each frame, so code that adds or deletes a player need not notify the
// menu. With one player the hint shows and the order control is hidden; with two it is the other
// way round.
void MainMenuController::OnFrame(float /*deltaSeconds*/) {
    // The hint asks for players only while there are too few to start.
    if (LocalizedText* hint = playerPlaceholder_.Get())
        hint->GetElement().SetActive(Player::GetPlayers().size() < kMinPlayers);
    if (Element* order = randomOrder_.Get())
        order->SetActive(Player::GetPlayers().size() >= kMinPlayers);
}

// Texts and flag are refreshed before the menu turns visible, since the language may have changed
// since it was last on screen.
void MainMenuController::ShowContainer() {
    UpdateLanguage();
    GetElement().SetActive(true);
}

void MainMenuController::HideContainer() {
    GetElement().SetActive(false);
}

// Moves on to the level selector if there are enough players. With 0 or 1 the add button's "Wrong"
// trigger fires instead and the menu stays.
void MainMenuController::NextContainer() {
    const std::size_t players = Player::GetPlayers().size();
    if (players < kMinPlayers) {
        if (AnimationPlayer* add = addButtonAC_.Get()) add->SetTrigger("Wrong");
        return;
    }
    Platform::Current().Analytics().Send("StartPlayers_" + std::to_string(players));
    NavigationController* navigation = NavigationController::Instance();
    LevelSelectorController* selector =
        navigation ? navigation->levelSelectorController.Get() : nullptr;
    // Without a selector the menu stays visible, so the player is not left with an empty screen.
    if (!selector) {
        Log::Error("The main menu finds no level selector to show");
        return;
    }
    selector->ShowContainer();
    HideContainer();
}

void MainMenuController::PrevContainer() {}

void MainMenuController::InstantiatePlayers() {
    for (const auto& player : Player::GetPlayers())
        InstantiatePlayer(*player);
}

// Copies the row template into the container and ties it to the roster entry. The row keeps the
// address of the player, so the entry must live as long as the row uses it. Returns null if the
// template, the container or the copy's PlayerMenu is not there.
PlayerMenu* MainMenuController::InstantiatePlayer(Player& player) {
    PlayerMenu* rowTemplate = playerTemplate_.Get();
    Element* container = playerContainer_.Get();
    if (!rowTemplate || !container) {
        Log::Error("The main menu needs its playerTemplate and playerContainer");
        return nullptr;
    }
    Element& copy = GetScene().Instantiate(rowTemplate->GetElement(), *container);
    copy.SetActive(true);
    PlayerMenu* row = copy.GetComponent<PlayerMenu>();
    if (!row) return nullptr;
    row->SetPlayer(&player);
    if (Button* button = row->RowButton()) {
        // The handler keeps a Ref and tests it on each tap, because rows can be destroyed while
        // the menu lives on.
        Ref<PlayerMenu> target(row);
        button->AddListener([this, target] {
            if (target) OpenAvatarSelector(target.Get());
        });
    }
    return row;
}

void MainMenuController::UpdateLanguage() {
    // The flag is found by language code: with lang "es" the picture asked for is
    // "LanguageSprites/es".
    if (Image* flag = languageImage_.Get())
        flag->SetPicture(
            Platform::Current().Resources().LoadPicture("LanguageSprites/" + GameManager::lang));
    Refresh(title_);
    Refresh(startButtonText_);
    Refresh(playerPlaceholder_);
    Refresh(addText_);
    for (const Ref<LocalizedText>& text : texts_)
        Refresh(text);
    MarkCurrentLanguage();
}

// Every option is set, not just the chosen one, so the mark of the language used before is taken
// away in the same pass.
void MainMenuController::MarkCurrentLanguage() {
    const Element* panel = languageContainer_.Get();
    if (!panel) return;
    std::vector<LanguageButton*> options;
    panel->GetComponentsInChildren(options, true);
    for (LanguageButton* option : options) {
        if (option->Language() == GameManager::lang)
            option->Select();
        else
            option->Deselect();
    }
}

// Passes no row to the editor; the overload below passes the row that was tapped.
void MainMenuController::OpenAvatarSelector() {
    if (AvatarSelectorPopup* editor = avatarSelectorPopup_.Get()) editor->SetData();
}

void MainMenuController::OpenAvatarSelector(PlayerMenu* player) {
    if (AvatarSelectorPopup* editor = avatarSelectorPopup_.Get()) editor->SetData(player);
}

// A missing panel counts as closed. Since LanguageButton_Click toggles, it is called only after
// the panel is known to be open, where it can only close it.
bool MainMenuController::OnBack() {
    const Element* panel = languageContainer_.Get();
    if (!panel || !panel->ActiveSelf()) return false;
    LanguageButton_Click();
    return true;
}

void MainMenuController::LanguageButton_Click() {
    Toggle(languageContainer_.Get());
    if (Image* blur = blurLanguagePanel_.Get()) Toggle(&blur->GetElement());
}

// The language changes first because UpdateLanguage reads it from GameManager. The final toggle
// closes the panel, which relies on the choice being made while the panel is open.
void MainMenuController::LanguageSelector_Click(const std::string& lang) {
    GameManager::ChangeLanguage(lang);
    UpdateLanguage();
    LanguageButton_Click();
}

} // namespace partida
