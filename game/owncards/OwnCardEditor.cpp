/*
 * Edits one card in a popup. Open fills the popup for a category and remembers the card's index;
 * Confirm_Click cleans the field's text and hands it with that index to OwnCardsController, which
 * answers with a problem or with None. A refusal keeps the popup open and shows its reason in
 * place of the rules, while success or deletion hides it. Open must run first, since confirming
 * and deleting use the index it stored.
 */
#include "game/owncards/OwnCardEditor.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/model/OwnCards.h"
#include "game/owncards/OwnCardText.h"
#include "game/owncards/OwnCardsController.h"
#include "game/startup/GameManager.h"
#include "game/ui/LocalizedText.h"

namespace partida {

namespace {

std::string RefusalText(OwnCardProblem problem) {
    switch (problem) {
    case OwnCardProblem::None:
        return {};
    case OwnCardProblem::Empty:
        return GameManager::GetLocalizedText("owncards_refused_empty");
    case OwnCardProblem::TooShort:
        return GameManager::GetLocalizedText("owncards_refused_short");
    case OwnCardProblem::TooLong:
        return GameManager::GetLocalizedText("owncards_refused_long");
    case OwnCardProblem::Braces:
        return GameManager::GetLocalizedText("owncards_refused_braces");
    case OwnCardProblem::TurnWithoutTurns:
        return GameManager::GetLocalizedText("owncards_refused_turn");
    case OwnCardProblem::Repeated:
        return GameManager::GetLocalizedText("owncards_refused_repeated");
    }
    // Reached only by a value that no case names.
    return {};
}

} // namespace

void OwnCardEditor::Open(const std::string& category, const std::string& categoryTitleKey,
                         std::size_t index, const std::string& card) {
    index_ = index;
    // kNew marks a card that has no place yet: the title changes and the delete button is hidden,
    // so Delete_Click is not offered for an index that holds no card.
    const bool editing = index != OwnCards::kNew;
    if (LocalizedText* label = title.Get())
        label->SetKey(editing ? "owncards_editor_edit" : "owncards_editor_new");
    if (LocalizedText* label = categoryTitle.Get()) label->SetKey(categoryTitleKey);
    for (const Ref<LocalizedText>& text : texts) {
        if (LocalizedText* label = text.Get()) label->SetText();
    }
    if (InputField* input = field.Get()) {
        // The chips go in before the text, so the field knows the tokens by the time the card
        // arrives.
        input->SetChips(OwnCardText::Chips());
        input->SetText(card);
    }
    const bool allowed = OwnCards::AllowsTurn(category);
    if (OpacityGroup* turn = turnButton.Get()) {
        turn->SetInteractable(allowed);
        turn->SetAlpha(allowed ? 1.0f : kLockedAlpha);
    }
    if (LocalizedText* hint = rules.Get())
        hint->SetKey(allowed ? "owncards_rules" : "owncards_rules_noturn");
    if (Element* remove = deleteButton.Get()) remove->SetActive(editing);
    // Clears a refusal left from the last time the popup was open.
    ShowRefusal(OwnCardProblem::None);
    Show();
}

// Does not check the category itself; Open locks the button where turns are not allowed.
void OwnCardEditor::InsertTurn() {
    if (InputField* input = field.Get()) input->Insert(OwnCards::kTurn);
}

void OwnCardEditor::InsertOtherPlayer() {
    if (InputField* input = field.Get()) input->Insert(OwnCards::kOtherPlayer);
}

void OwnCardEditor::Confirm_Click() {
    OwnCardsController* owner = screen.Get();
    InputField* input = field.Get();
    if (!owner || !input) return;
    // Keep judges the cleaned text while the field still holds what was typed, so a refused card
    // can be corrected and confirmed again.
    const OwnCardProblem problem = owner->Keep(index_, OwnCards::Clean(input->Text()));
    if (problem == OwnCardProblem::None) {
        Hide();
        return;
    }
    ShowRefusal(problem);
    if (AnimationPlayer* look = fieldAC.Get()) look->Play("Wrong");
}

void OwnCardEditor::Delete_Click() {
    if (OwnCardsController* owner = screen.Get()) owner->Delete(index_);
    Hide();
}

// Keeps refusal_, the rules and the refusal label in step: the rules show for None, the label for
// any other problem.
void OwnCardEditor::ShowRefusal(OwnCardProblem problem) {
    refusal_ = problem;
    const bool refused = problem != OwnCardProblem::None;
    if (LocalizedText* hint = rules.Get()) hint->GetElement().SetActive(!refused);
    if (Label* label = refusal.Get()) {
        label->SetText(RefusalText(problem));
        label->GetElement().SetActive(refused);
    }
}

void OwnCardEditor::Describe(TypeBuilder<OwnCardEditor>& type) {
    DescribePopup(type);
    type.Field("screen", &OwnCardEditor::screen)
        .Field("field", &OwnCardEditor::field)
        .Field("fieldAC", &OwnCardEditor::fieldAC)
        .Field("title", &OwnCardEditor::title)
        .Field("categoryTitle", &OwnCardEditor::categoryTitle)
        .Field("turnButton", &OwnCardEditor::turnButton)
        .Field("rules", &OwnCardEditor::rules)
        .Field("refusal", &OwnCardEditor::refusal)
        .Field("deleteButton", &OwnCardEditor::deleteButton)
        .Field("texts", &OwnCardEditor::texts)
        .Operation("InsertTurn", &OwnCardEditor::InsertTurn)
        .Operation("InsertOtherPlayer", &OwnCardEditor::InsertOtherPlayer)
        .Operation("Confirm_Click", &OwnCardEditor::Confirm_Click)
        .Operation("Delete_Click", &OwnCardEditor::Delete_Click);
}

} // namespace partida
