/*
 * Runs the screen on which players write their own cards. cards_ is the working copy of the lists
 * of all categories, and category_ selects the one that the rows, the editor and the changes refer
 * to. ShowContainer loads the copy once and then goes through ShowCategory, which redraws tabs,
 * hints and rows. NewCard and EditCard only open the editor; a change comes in through Keep or
 * Delete, which alter the selected list and end in Store, where it is saved, passed to the phrase
 * catalogue and drawn again.
 */
#include "game/owncards/OwnCardsController.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/content/TextManager.h"
#include "game/menus/LevelSelectorController.h"
#include "game/owncards/OwnCardEditor.h"
#include "game/owncards/OwnCardRow.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"

#include <algorithm>

namespace partida {

void OwnCardsController::ShowContainer() {
    // Later showings go on with the copy in cards_, which already contains what Keep and Delete
    // have changed.
    if (!loaded_) {
        cards_ = OwnCards::Load();
        loaded_ = true;
    }
    GetElement().SetActive(true);
    std::vector<LocalizedText*> texts;
    GetElement().GetComponentsInChildren(texts, true);
    for (LocalizedText* text : texts) {
        // The editor's title and category get their keys when it opens.
        if (!text->Key().empty()) text->SetText();
    }
    // HideContainer does not touch the editor, so one left open is closed here and the screen
    // starts on its list.
    if (OwnCardEditor* popup = editor.Get()) popup->GetElement().SetActive(false);
    ShowCategory(category_);
}

void OwnCardsController::HideContainer() {
    GetElement().SetActive(false);
}

void OwnCardsController::NextContainer() {}

void OwnCardsController::PrevContainer() {
    NavigationController* navigation = NavigationController::Instance();
    if (navigation && navigation->levelSelectorController)
        navigation->levelSelectorController->ShowContainer();
    HideContainer();
}

// An unknown category is logged and leaves the selection and the drawing as they were.
void OwnCardsController::ShowCategory(const std::string& category) {
    const auto& categories = OwnCards::Categories();
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) {
        Log::Error("No own cards are written for the category " + category);
        return;
    }
    // Set before BuildRows, which reads the selected list through Cards(). ShowContainer passes
    // category_ itself, so this can be a harmless self-assignment.
    category_ = category;
    if (Element* row = tabs.Get()) {
        for (std::size_t i = 0; i < row->ChildCount(); ++i) {
            Element& tab = row->Child(i);
            if (auto* look = tab.GetComponent<AnimationPlayer>())
                look->Play(tab.Name() == category ? "Select" : "Deselect");
        }
    }
    if (Element* notes = hints.Get()) {
        for (std::size_t i = 0; i < notes->ChildCount(); ++i)
            notes->Child(i).SetActive(notes->Child(i).Name() == category);
    }
    BuildRows();
    // Set here and not in BuildRows: the rebuild after a kept or deleted card does not set the
    // scroll position.
    if (ScrollView* scroll = listScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// A category without an entry yields one shared empty list, so the returned reference is valid
// either way and the lookup adds nothing to cards_.
const std::vector<std::string>& OwnCardsController::Cards() const {
    static const std::vector<std::string> kNone;
    const auto found = cards_.find(category_);
    return found == cards_.end() ? kNone : found->second;
}

void OwnCardsController::NewCard() {
    if (OwnCardEditor* popup = editor.Get())
        popup->Open(category_, CategoryTitleKey(), OwnCards::kNew, "");
}

void OwnCardsController::EditCard(std::size_t index) {
    if (index >= Cards().size()) return;
    if (OwnCardEditor* popup = editor.Get())
        popup->Open(category_, CategoryTitleKey(), index, Cards()[index]);
}

OwnCardProblem OwnCardsController::Keep(std::size_t index, const std::string& text) {
    std::vector<std::string>& list = cards_[category_];
    const OwnCardProblem problem = OwnCards::Check(category_, text, list, index);
    if (problem != OwnCardProblem::None) return problem;
    // An index inside the list replaces, one past its end appends: with three cards, index 1
    // rewrites the second and index 3 or more adds a fourth. OwnCards::kNew therefore has to be at
    // least as large as the list.
    if (index < list.size()) {
        list[index] = text;
    } else {
        list.push_back(text);
    }
    Store();
    return problem;
}

void OwnCardsController::Delete(std::size_t index) {
    std::vector<std::string>& list = cards_[category_];
    if (index >= list.size()) return;
    // The cards behind the erased one move up: without the second of A, B, C, card C has index 1.
    // Rows still holding the old indices would open the wrong card, so Store has to rebuild them.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    Store();
}

void OwnCardsController::Store() {
    // A store that cannot keep it now holds it and tries again; the notice tells the players.
    OwnCards::Save(cards_);
    // Saving takes all categories, the catalogue only the selected one, because Keep and Delete
    // change no other list.
    if (TextManager* phrases = TextManager::Instance()) phrases->SetOwnCards(category_, Cards());
    BuildRows();
}

void OwnCardsController::BuildRows() {
    Element* content = listContent.Get();
    OwnCardRow* row = rowTemplate.Get();
    if (!content || !row) {
        Log::Error("Own cards screen " + GetElement().Path() + " needs its list and row template");
        return;
    }
    Utils::ClearChildren(*content);
    const std::vector<std::string>& list = Cards();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Element& copy = GetScene().Instantiate(row->GetElement(), *content);
        copy.SetName("Card");
        copy.SetActive(true);
        // The copy is made from the element that carries the OwnCardRow, so the component is there
        // to dereference. The callback holds the index and not the text; EditCard reads the
        // current text when the row is tapped.
        copy.GetComponent<OwnCardRow>()->Set(list[i], [this, i] { EditCard(i); });
    }
    if (Element* note = emptyNote.Get()) note->SetActive(list.empty());
}

// Takes the title from the tab named after the category: the key of its first LocalizedText
// counts, and a missing tab or label gives an empty key.
std::string OwnCardsController::CategoryTitleKey() const {
    Element* row = tabs.Get();
    Element* tab = row ? row->FindChild(category_) : nullptr;
    std::vector<LocalizedText*> labels;
    if (tab) tab->GetComponentsInChildren(labels, true);
    return labels.empty() ? std::string() : labels.front()->Key();
}

void OwnCardsController::Describe(TypeBuilder<OwnCardsController>& type) {
    type.Field("tabs", &OwnCardsController::tabs)
        .Field("hints", &OwnCardsController::hints)
        .Field("listContent", &OwnCardsController::listContent)
        .Field("listScroll", &OwnCardsController::listScroll)
        .Field("emptyNote", &OwnCardsController::emptyNote)
        .Field("rowTemplate", &OwnCardsController::rowTemplate)
        .Field("editor", &OwnCardsController::editor)
        .Operation("ShowContainer", &OwnCardsController::ShowContainer)
        .Operation("HideContainer", &OwnCardsController::HideContainer)
        .Operation("PrevContainer", &OwnCardsController::PrevContainer)
        .Operation("ShowCategory", &OwnCardsController::ShowCategory)
        .Operation("NewCard", &OwnCardsController::NewCard);
}

} // namespace partida
