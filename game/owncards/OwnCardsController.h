#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"
#include "game/model/OwnCardProblem.h"
#include "game/model/OwnCards.h"
#include "game/startup/IGeneralContainer.h"

#include <string>
#include <vector>

namespace partida {

class OwnCardEditor;
class OwnCardRow;
class ScrollView;

// The "My cards" screen, reached from the level selector: one tab per category, the
// category's cards as a list, and the editor for a new or a tapped card. The cards are read
// from the store on the first showing of the run; every change is stored at once and joins
// the phrase catalogue's draws. The tabs and the hints under `tabs` and `hints` are named
// after their categories.
class OwnCardsController final : public Component, public IGeneralContainer {
  public:
    static void Describe(TypeBuilder<OwnCardsController>& type);

    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    // The back control: to the level selector.
    void PrevContainer() override;

    void ShowCategory(const std::string& category);
    const std::string& Category() const { return category_; }
    const std::vector<std::string>& Cards() const;
    void NewCard();
    void EditCard(std::size_t index);
    // Keeps `text` in place of the card at `index` (OwnCards::kNew: a new card) and stores
    // every category; the problem and nothing changed when the rules refuse it.
    OwnCardProblem Keep(std::size_t index, const std::string& text);
    void Delete(std::size_t index);

  private:
    void BuildRows();
    void Store();
    std::string CategoryTitleKey() const;

    Ref<Element> tabs;
    Ref<Element> hints;
    Ref<Element> listContent;
    Ref<ScrollView> listScroll;
    Ref<Element> emptyNote;
    Ref<OwnCardRow> rowTemplate;
    Ref<OwnCardEditor> editor;
    OwnCards::Cards cards_;
    bool loaded_ = false;
    std::string category_ = "truth";
};

} // namespace partida
