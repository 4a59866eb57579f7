#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/model/Level.h"
#include "game/startup/IGeneralContainer.h"

#include <string>
#include <string_view>
#include <vector>

namespace partida {

class AnimationPlayer;
class Argument;
class Image;
class Label;
class LocalizedText;
class PlayerTurn;
class ScrollView;
template <typename T> class TypeBuilder;

// The phrase mode screen: one deck of phrases after another. The deck "tod" (truth or dare)
// keeps turns and offers two choices; every other deck shows the next phrase on request and
// differs only in its colours.
class ModeController final : public Component, public IGeneralContainer, public BackReceiver {
  public:
    bool OnBack() override {
        Back_Click();
        return true;
    }
    static constexpr std::string_view kTruthOrDare = "tod";
    static constexpr float kStripSeconds = 0.35f;

    static void Describe(TypeBuilder<ModeController>& type);

    // Starts the deck of a level of type MODE and shows the screen.
    void OpenLevel(const Level& level);
    void InitializeMode();

    // Builds the turn strip from the roster, then shows the screen.
    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    void PrevContainer() override;

    // The next control: a phrase of the level's deck, and the "Shake" on the phrase.
    void NextPhrase();
    // A phrase of category `id`; in truth or dare the turn passes first.
    void NextPhrase(std::string_view id);
    void ChangeTurn();
    void Back_Click();

    int Turn() const { return turn; }
    const std::vector<Ref<PlayerTurn>>& TurnList() const { return turnList; }
    float SecsInMode() const { return secsInMode; }
    float PhrasesSkipped() const { return phrasesSkipped; }

  protected:
    void OnFrame(float deltaSeconds) override;

  private:
    // The layout's controls call one operation: with a category it is the choice of that
    // category, without one the next control.
    void NextPhraseCall(const Argument& argument);
    void TintControls();
    void SetPhrase(std::string text);

    Level level;
    Ref<PlayerTurn> turnTemplate;
    Ref<Element> turnContainer;
    std::vector<Ref<PlayerTurn>> turnList;
    Ref<ScrollView> scrollRect;
    Ref<Label> titleText;
    Ref<Image> backgroundImage;
    Ref<Label> phraseText;
    // Whose turn it is, on the phrase card; truth or dare only, from the first choice on.
    Ref<Label> turnText;
    Ref<AnimationPlayer> phraseAnimator;
    Ref<Image> backButton;
    Ref<Element> nextButtonContainer;
    Ref<Image> nextButtonImage;
    Ref<Image> nextGradientImage;
    Ref<Element> todButtonsContainer;
    Ref<LocalizedText> nextLt;
    Ref<LocalizedText> truthLt;
    Ref<LocalizedText> dareLt;
    // The line above the truth and dare controls.
    Ref<LocalizedText> todHintLt;
    bool hasTurn = false;
    int turn = -1;
    // Run-long totals: never reset, so every exit reports the whole run so far.
    float secsInMode = 0.0f;
    float phrasesSkipped = 0.0f;
};

} // namespace partida
