/*
 * Runs a deck of phrases on one screen. OpenLevel stores the level and resets the turn,
 * InitializeMode sets up the controls for it, and ShowContainer rebuilds the turn strip and makes
 * the screen visible. After that the layout's operations drive it: a request for a phrase goes
 * through NextPhrase, which in truth or dare first passes the turn and then asks TextManager for a
 * phrase with that player's name. Back_Click reports the totals gathered by OnFrame and NextPhrase
 * and returns to the level selector. Scene references are tested before use, so a layout may leave
 * some unset.
 */
#include "game/modes/ModeController.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Platform.h"
#include "engine/scene/Argument.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/board/PlayerTurn.h"
#include "game/content/StyledText.h"
#include "game/content/TextManager.h"
#include "game/menus/LevelSelectorController.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"

#include <vector>

namespace partida {

namespace {

struct ColorSet {
    std::string_view back;
    std::string_view next;
    std::string_view gradient;
};

constexpr std::string_view kTruthOrDareBack = "#CE3783";
constexpr ColorSet kMostLikelyTo{"#D07733", "#E1448E", "#F5DD08"};
constexpr ColorSet kOtherDecks{"#0B9BCB", "#0098C9", "#B3D0E8"};

void Tint(const Ref<Image>& image, std::string_view hexa) {
    if (image) image->SetColor(Utils::colorFromHexa(hexa));
}

void Refresh(const Ref<LocalizedText>& label) {
    if (label) label->SetText();
}

} // namespace

// Layouts reach the members by these strings, so a string must change together with the layouts.
// The "NextPhrase" operation is bound to NextPhraseCall, which picks between the two NextPhrase
// overloads.
void ModeController::Describe(TypeBuilder<ModeController>& type) {
    type.Field("turnTemplate", &ModeController::turnTemplate)
        .Field("turnContainer", &ModeController::turnContainer)
        .Field("scrollRect", &ModeController::scrollRect)
        .Field("titleText", &ModeController::titleText)
        .Field("backgroundImage", &ModeController::backgroundImage)
        .Field("phraseText", &ModeController::phraseText)
        .Field("turnText", &ModeController::turnText)
        .Field("phraseAnimator", &ModeController::phraseAnimator)
        .Field("backButton", &ModeController::backButton)
        .Field("nextButtonContainer", &ModeController::nextButtonContainer)
        .Field("nextButtonImage", &ModeController::nextButtonImage)
        .Field("nextGradientImage", &ModeController::nextGradientImage)
        .Field("todButtonsContainer", &ModeController::todButtonsContainer)
        .Field("nextLt", &ModeController::nextLt)
        .Field("truthLt", &ModeController::truthLt)
        .Field("dareLt", &ModeController::dareLt)
        .Field("todHintLt", &ModeController::todHintLt)
        .Operation("ShowContainer", &ModeController::ShowContainer)
        .Operation("HideContainer", &ModeController::HideContainer)
        .Operation("NextContainer", &ModeController::NextContainer)
        .Operation("PrevContainer", &ModeController::PrevContainer)
        .Operation("NextPhrase", &ModeController::NextPhraseCall)
        .Operation("ChangeTurn", &ModeController::ChangeTurn)
        .Operation("Back_Click", &ModeController::Back_Click);
}

void ModeController::OpenLevel(const Level& openedLevel) {
    Platform::Current().Analytics().Send("ModeStarted_" + openedLevel.id);
    level = openedLevel;
    // InitializeMode reads the level's id, so the level is set before it runs; -1 makes the first
    // ChangeTurn land on player 0.
    turn = -1;
    InitializeMode();
    Refresh(nextLt);
    Refresh(truthLt);
    Refresh(dareLt);
    Refresh(todHintLt);
    ShowContainer();
}

// Truth or dare opens with an empty card and waits for a choice; any other deck draws its first
// phrase at once, which also counts in phrasesSkipped.
void ModeController::InitializeMode() {
    const bool truthOrDare = level.id == kTruthOrDare;
    hasTurn = truthOrDare;
    if (nextButtonContainer) nextButtonContainer->SetActive(!truthOrDare);
    if (todButtonsContainer) todButtonsContainer->SetActive(truthOrDare);
    // Stays hidden until NextPhrase has a player to name.
    if (turnText) turnText->GetElement().SetActive(false);
    if (truthOrDare) {
        Tint(backButton, kTruthOrDareBack);
        SetPhrase("");
    } else {
        TintControls();
        NextPhrase();
    }
    if (titleText) {
        titleText->SetText(
            StyledText::Apply(GameManager::GetLocalizedText(level.titleKey), TextStyle::UPPERCASE));
    }
    if (backgroundImage) {
        backgroundImage->SetPicture(
            Platform::Current().Resources().LoadPicture("Cards/Background/" + level.id));
    }
}

void ModeController::TintControls() {
    const ColorSet& colors = level.id == "mlt" ? kMostLikelyTo : kOtherDecks;
    Tint(nextButtonImage, colors.next);
    Tint(nextGradientImage, colors.gradient);
    Tint(backButton, colors.back);
}

void ModeController::ShowContainer() {
    // The old references go before their elements are cleared, and the strip is built anew so that
    // players added or removed since the last opening are picked up.
    turnList.clear();
    if (turnContainer) Utils::ClearChildren(*turnContainer);
    // Without a container or a template turnList stays empty, and ChangeTurn then leaves turn as
    // it is.
    if (turnContainer && turnTemplate) {
        for (const auto& player : Player::GetPlayers()) {
            Element& copy = GetScene().Instantiate(turnTemplate->GetElement(), *turnContainer);
            copy.SetActive(true);
            auto* entry = copy.GetComponent<PlayerTurn>();
            // turnTemplate refers to a PlayerTurn, so a copy of its element has one too and the
            // pointer is used without a test.
            entry->SetPlayer(*player);
            std::vector<Label*> labels;
            copy.GetComponentsInChildren(labels, true);
            for (Label* label : labels)
                label->SetColor(Color::White());
            turnList.emplace_back(entry);
        }
    }
    GetElement().SetActive(true);
    // A strip scrolled in an earlier deck comes back to its start (centred while it fits).
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0.0f);
}

void ModeController::HideContainer() {
    GetElement().SetActive(false);
}

void ModeController::NextContainer() {
    NotImplemented("ModeController", "NextContainer");
}

void ModeController::PrevContainer() {
    NotImplemented("ModeController", "PrevContainer");
}

void ModeController::NextPhraseCall(const Argument& argument) {
    if (argument.GetKind() == Argument::Kind::Text) {
        NextPhrase(argument.AsText());
    } else {
        NextPhrase();
    }
}

void ModeController::NextPhrase() {
    // Only this path plays "Shake"; a truth or dare choice goes straight to the overload with a
    // category.
    NextPhrase(level.id);
    if (phraseAnimator) phraseAnimator->Play("Shake");
}

void ModeController::NextPhrase(std::string_view id) {
    phrasesSkipped += 1.0f;
    // The turn passes before the name is read, so the phrase addresses the new player and not the
    // last one.
    if (level.id == kTruthOrDare) ChangeTurn();
    const auto& players = Player::GetPlayers();
    // turn counts entries of the strip, but the name comes from the live roster, so the index is
    // checked against the roster's size as well.
    const bool named = hasTurn && turn >= 0 && static_cast<std::size_t>(turn) < players.size();
    const std::string playerName = named ? players[static_cast<std::size_t>(turn)]->playerName : "";
    if (turnText) {
        turnText->GetElement().SetActive(named);
        if (named) turnText->SetText(Utils::TurnOf(playerName));
    }
    TextManager* phrases = TextManager::Instance();
    // Outside truth or dare playerName is empty; without a TextManager the card is cleared.
    SetPhrase(phrases ? phrases->GetPhraseFromCategoryMode(id, playerName) : "");
}

void ModeController::ChangeTurn() {
    // Without players there is no turn to pass; the phrase then names nobody.
    if (turnList.empty()) return;
    // Wraps round the strip: with three players turn goes -1, 0, 1, 2, 0.
    turn = (turn + 1) % static_cast<int>(turnList.size());
    // Each entry is set, not just the new one, so the previous highlight goes out.
    for (std::size_t i = 0; i < turnList.size(); ++i) {
        if (turnList[i]) turnList[i]->SetHighlighted(static_cast<int>(i) == turn);
    }
    const Ref<PlayerTurn>& current = turnList[static_cast<std::size_t>(turn)];
    if (scrollRect && current) scrollRect->ScrollIntoView(current->GetElement(), kStripSeconds);
}

void ModeController::Back_Click() {
    // secsInMode is kept in seconds and sent in minutes: 90 becomes 1.5.
    Platform::Current().Analytics().Send(
        "ExitMode_" + level.id, {{"minutes", secsInMode / 60.0f}, {"phrases", phrasesSkipped}});
    NavigationController* navigation = NavigationController::Instance();
    // The level selector is shown before this screen hides; if it cannot be reached, the screen
    // hides all the same.
    if (navigation && navigation->levelSelectorController)
        navigation->levelSelectorController->ShowContainer();
    HideContainer();
}

void ModeController::OnFrame(float deltaSeconds) {
    secsInMode += deltaSeconds;
}

void ModeController::SetPhrase(std::string text) {
    if (phraseText) phraseText->SetText(std::move(text));
}

} // namespace partida
