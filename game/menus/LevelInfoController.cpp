/*
 * Shows one level at a time in a popup that is reused for all of them. Open resets the page
 * position, recolours and relabels the popup, rebuilds the example pages, rebinds the play control
 * and shows the popup last, once its content is in place. A tap on play goes on to the level
 * selector, which is looked up at that moment.
 */
#include "game/menus/LevelInfoController.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/ExamplePage.h"
#include "game/menus/LevelSelectorController.h"
#include "game/model/Example.h"
#include "game/model/Level.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"

namespace partida {

// Records where the pages panel rests, so that Open can bring it back there after swipes have
// moved it.
void LevelInfoController::OnFirstFrame() {
    if (Element* panel = pages.Get()) startPos = panel->Transform().anchoredPosition;
}

void LevelInfoController::Open(const Level& level) {
    Platform::Current().Analytics().Send("CheckInfo_" + level.id);
    // The same panel serves every level, so without this a swipe made for the last level would
    // leave the new one starting on a later page.
    if (Element* panel = pages.Get()) panel->Transform().anchoredPosition = startPos;
    if (Image* image = backgroundImage.Get()) image->SetColor(level.popupColor);
    if (Image* image = gradientImage.Get()) image->SetColor(level.gradientColor);
    if (LocalizedText* label = titleLt.Get()) label->SetKey(level.titleKey);
    if (LocalizedText* label = descriptionLt.Get()) label->SetKey(level.infoKey);
    // The play label and the fixed texts do not depend on the level: they get no new key, only a
    // refresh of their text.
    if (LocalizedText* label = playLt.Get()) label->SetText();
    for (const Ref<LocalizedText>& text : texts) {
        if (LocalizedText* label = text.Get()) label->SetText();
    }
    // The position is normalized and 1 is the top, so a long description starts at its first line
    // again.
    if (ScrollView* scroll = descScroll.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    BuildPages(level);
    BindPlay(level);
    if (Image* goose = gooseImage.Get()) goose->GetElement().SetActive(false);
    Show();
}

void LevelInfoController::BuildPages(const Level& level) {
    Element* panel = pages.Get();
    ExamplePage* pageTemplate = examplePageTemplate.Get();
    // Without either reference no page is built, but Open still goes on to bind the play control
    // and show the popup.
    if (!panel || !pageTemplate) {
        Log::Error("Level information popup " + GetElement().Path() +
                   " needs its pages and example page template");
        return;
    }
    Utils::ClearChildren(*panel);
    const float width = panel->Transform().Size().x;
    const std::vector<std::string> examples =
        Example::GetValues(level.examplesKey, GameManager::lang);
    for (std::size_t i = 0; i < examples.size(); ++i) {
        Element& copy = GetScene().Instantiate(pageTemplate->GetElement(), *panel);
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // scene.
        copy.SetActive(true);
        ExamplePage* page = copy.GetComponent<ExamplePage>();
        page->SetText(examples[i]);
        RectTransform& rt = page->Rt();
        // Pages stand side by side, one panel width apart: with a width of 300, three examples sit
        // at x = 0, 300 and 600. The height set in the template is kept.
        rt.anchoredPosition = {static_cast<float>(i) * width, rt.anchoredPosition.y};
    }
}

void LevelInfoController::BindPlay(const Level& level) {
    Button* play = playButton.Get();
    if (!play) return;
    // The button outlives each opening, so the handler of the level shown before has to go first;
    // otherwise one tap would play both levels.
    play->RemoveAllListeners();
    // The level is captured by value, because the reference passed to Open may no longer be valid
    // when the tap comes.
    play->AddListener([level] {
        NavigationController* navigation = NavigationController::Instance();
        if (!navigation || !navigation->levelSelectorController) {
            Log::Error("No level selector to play " + level.id);
            return;
        }
        navigation->levelSelectorController->Play_Click(level);
    });
    play->GetElement().SetActive(true);
}

// DescribePopup adds what the popup base declares; the fields below belong to this popup alone.
void LevelInfoController::Describe(TypeBuilder<LevelInfoController>& type) {
    DescribePopup(type);
    type.Field("backgroundImage", &LevelInfoController::backgroundImage)
        .Field("gradientImage", &LevelInfoController::gradientImage)
        .Field("titleLt", &LevelInfoController::titleLt)
        .Field("descriptionLt", &LevelInfoController::descriptionLt)
        .Field("playLt", &LevelInfoController::playLt)
        .Field("pages", &LevelInfoController::pages)
        .Field("startPos", &LevelInfoController::startPos)
        .Field("descScroll", &LevelInfoController::descScroll)
        .Field("playButton", &LevelInfoController::playButton)
        .Field("gooseImage", &LevelInfoController::gooseImage)
        .Field("examplePageTemplate", &LevelInfoController::examplePageTemplate)
        .Field("texts", &LevelInfoController::texts);
}

} // namespace partida
