/*
 * Runs the level selector screen, from building its buttons to opening the chosen level.
 * ShowContainer refreshes the labels, builds the buttons if that has not happened yet, and opens
 * the boards tab. A tap on a button opens the information popup, whose play control comes back to
 * Play_Click, and that passes the level to the board or mode controller and hides the selector.
 * The two tabs exclude each other: showing one first hides the other.
 */
#include "game/menus/LevelSelectorController.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/ScrollView.h"
#include "game/board/BoardController.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/MainMenuController.h"
#include "game/model/Level.h"
#include "game/modes/ModeController.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"

namespace partida {

namespace {

// This helper and the two below accept empty references, so a missing scene part skips its own
// step while the rest of a tab switch still runs.
void SetShown(const Ref<Element>& element, bool shown) {
    if (Element* e = element.Get()) e->SetActive(shown);
}

void PlayState(const Ref<AnimationPlayer>& player, const char* state) {
    if (AnimationPlayer* p = player.Get()) p->Play(state);
}

void ScrollToTop(const Ref<ScrollView>& scroll) {
    if (ScrollView* s = scroll.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

} // namespace

// Labels and buttons are brought up to date before the screen turns visible. ShowBoards comes
// last, so a showing starts on the boards tab even if the modes tab was open when the screen was
// left.
void LevelSelectorController::ShowContainer() {
    UpdateUI();
    GetElement().SetActive(true);
    ShowBoards();
}

// The popup is switched off by its own flag, not just along with the selector, so it does not
// reappear when the selector is shown again.
void LevelSelectorController::HideContainer() {
    HideLevelInfo();
    GetElement().SetActive(false);
}

void LevelSelectorController::NextContainer() {}

// The main menu is shown before this screen hides. If it cannot be found, the selector hides all
// the same.
void LevelSelectorController::PrevContainer() {
    NavigationController* navigation = NavigationController::Instance();
    if (navigation && navigation->mainMenuController)
        navigation->mainMenuController->ShowContainer();
    HideContainer();
}

// Returning true tells the caller that the back control was used here.
bool LevelSelectorController::OnBack() {
    PrevContainer();
    return true;
}

// The order matters: the buttons must exist before they are collected, and be collected before
// their labels are refreshed.
void LevelSelectorController::UpdateUI() {
    HideLevelInfo();
    Refresh(title);
    Refresh(boardsTitle);
    Refresh(modesTitle);
    // All three references are checked here because the builder takes plain C++ references and
    // does no checks of its own.
    if (LevelButton* buttonTemplate = levelButtonTemplate.Get();
        buttonTemplate && boardsContent && modesContent) {
        InstantiateLevelButtons(*buttonTemplate, *boardsContent, *modesContent);
    } else {
        Log::Error("Level selector " + GetElement().Path() +
                   " needs its level button template and both lists");
    }
    // An empty optional means the buttons were not collected yet. An empty list is a finished
    // result and is not gathered again, so buttons added to a tab later would miss the language
    // refresh.
    if (!boardsButtons) boardsButtons = CollectButtons(boardsContainer);
    if (!modesButtons) modesButtons = CollectButtons(modesContainer);
    RefreshButtons(*boardsButtons);
    RefreshButtons(*modesButtons);
}

void LevelSelectorController::InstantiateLevelButtons(LevelButton& buttonTemplate,
                                                      Element& bContainer, Element& mContainer) {
    // Buttons are built once. A second pass would clear and recreate them, leaving the collected
    // lists pointing at the old ones.
    if (levelsInstantiated) return;
    Utils::ClearChildren(bContainer);
    Utils::ClearChildren(mContainer);
    for (const Level& level : Level::GetLevels()) {
        // Only MODE levels go to the modes list; a level of another type lands among the boards.
        Element& parent = level.type == LevelType::MODE ? mContainer : bContainer;
        Element& copy = GetScene().Instantiate(buttonTemplate.GetElement(), parent);
        // Named after the level, so scripts and tests can tap a level by its id.
        copy.SetName(level.id);
        copy.SetActive(true);
        // SetLevel adds a tap handler, so it is called just once on each fresh copy.
        copy.GetComponent<LevelButton>()->SetLevel(level);
    }
    levelsInstantiated = true;
}

std::vector<Ref<LevelButton>>
LevelSelectorController::CollectButtons(const Ref<Element>& container) {
    std::vector<Ref<LevelButton>> collected;
    Element* element = container.Get();
    if (!element) return collected;
    std::vector<LevelButton*> found;
    element->GetComponentsInChildren(found, true);
    // The raw pointers are turned into Refs for keeping, and RefreshButtons tests each one before
    // use.
    collected.assign(found.begin(), found.end());
    return collected;
}

void LevelSelectorController::RefreshButtons(const std::vector<Ref<LevelButton>>& buttons) {
    for (const Ref<LevelButton>& button : buttons) {
        if (LevelButton* b = button.Get(); b && b->Text()) b->Text()->SetText();
    }
}

void LevelSelectorController::Refresh(const Ref<LocalizedText>& label) {
    if (LocalizedText* l = label.Get()) l->SetText();
}

void LevelSelectorController::HideLevelInfo() {
    if (LevelInfoController* popup = levelInfoController.Get())
        popup->GetElement().SetActive(false);
}

// The other tab is hidden first, then this list is scrolled to the top and shown. The tab's
// animation gets "Select" while HideModes has given the other one "Deselect", so the pair stays in
// step. ShowModes mirrors this.
void LevelSelectorController::ShowBoards() {
    HideModes();
    ScrollToTop(boardsScroll);
    SetShown(boardsContainer, true);
    PlayState(boardsAC, "Select");
}

void LevelSelectorController::HideModes() {
    SetShown(modesContainer, false);
    PlayState(modesAC, "Deselect");
}

void LevelSelectorController::ShowModes() {
    HideBoards();
    ScrollToTop(modesScroll);
    SetShown(modesContainer, true);
    PlayState(modesAC, "Select");
}

void LevelSelectorController::HideBoards() {
    SetShown(boardsContainer, false);
    PlayState(boardsAC, "Deselect");
}

// Sends the level to the controller for its type: MODE goes to the mode controller, the rest to
// the board controller.
void LevelSelectorController::Play_Click(const Level& level) {
    Platform::Current().Analytics().Send("OpenLevel_" + level.id);
    NavigationController* navigation = NavigationController::Instance();
    if (!navigation) {
        Log::Error("No navigation to open " + level.id);
    } else if (level.type == LevelType::MODE) {
        if (navigation->modeController) navigation->modeController->OpenLevel(level);
    } else if (navigation->boardController) {
        navigation->boardController->OpenLevel(level);
    }
    // Hiding comes after the level's screen was asked to open, and it also closes the information
    // popup that the tap came from.
    HideContainer();
}

void LevelSelectorController::Describe(TypeBuilder<LevelSelectorController>& type) {
    type.Field("levelInfoController", &LevelSelectorController::levelInfoController)
        .Field("title", &LevelSelectorController::title)
        .Field("boardsTitle", &LevelSelectorController::boardsTitle)
        .Field("modesTitle", &LevelSelectorController::modesTitle)
        .Field("boardsContainer", &LevelSelectorController::boardsContainer)
        .Field("modesContainer", &LevelSelectorController::modesContainer)
        .Field("boardsContent", &LevelSelectorController::boardsContent)
        .Field("modesContent", &LevelSelectorController::modesContent)
        .Field("boardsScroll", &LevelSelectorController::boardsScroll)
        .Field("modesScroll", &LevelSelectorController::modesScroll)
        .Field("boardsAC", &LevelSelectorController::boardsAC)
        .Field("modesAC", &LevelSelectorController::modesAC)
        .Field("levelButtonTemplate", &LevelSelectorController::levelButtonTemplate)
        .Operation("ShowContainer", &LevelSelectorController::ShowContainer)
        .Operation("HideContainer", &LevelSelectorController::HideContainer)
        .Operation("NextContainer", &LevelSelectorController::NextContainer)
        .Operation("PrevContainer", &LevelSelectorController::PrevContainer)
        .Operation("ShowBoards", &LevelSelectorController::ShowBoards)
        .Operation("ShowModes", &LevelSelectorController::ShowModes);
}

} // namespace partida
