#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/TypeBuilder.h"
#include "game/model/OwnCardProblem.h"
#include "game/popups/InfoPopup.h"

#include <string>
#include <vector>

namespace partida {

class AnimationPlayer;
class InputField;
class Label;
class LocalizedText;
class OpacityGroup;
class OwnCardsController;

// The editor of one card of the group's own: the field with its chips, the two buttons that
// put a player into the card ("a player" locked, and the rules saying why, where a deck has no
// turns), and what the rules refuse, said in words.
class OwnCardEditor final : public InfoPopup {
  public:
    // How the locked "a player" button shows.
    static constexpr float kLockedAlpha = 0.35f;

    // `index` is the card's place in the category, OwnCards::kNew for a new card.
    void Open(const std::string& category, const std::string& categoryTitleKey, std::size_t index,
              const std::string& card);
    void InsertTurn();
    void InsertOtherPlayer();
    void Confirm_Click();
    void Delete_Click();
    // The refusal shown, none while the rules are.
    OwnCardProblem Refusal() const { return refusal_; }

    static void Describe(TypeBuilder<OwnCardEditor>& type);

  private:
    void ShowRefusal(OwnCardProblem problem);

    Ref<OwnCardsController> screen;
    Ref<InputField> field;
    Ref<AnimationPlayer> fieldAC;
    Ref<LocalizedText> title;
    Ref<LocalizedText> categoryTitle;
    Ref<OpacityGroup> turnButton;
    Ref<LocalizedText> rules;
    Ref<Label> refusal;
    Ref<Element> deleteButton;
    // The popup's other fixed labels.
    std::vector<Ref<LocalizedText>> texts;
    std::size_t index_ = 0;
    OwnCardProblem refusal_ = OwnCardProblem::None;
};

} // namespace partida
