/*
 * Holds back two level ids until a yes is on record in the integer preferences. Ask keeps a copy
 * of the level while the question is on screen, and the click handlers store the answer, hide the
 * popup and then open or drop that copy.
 */
#include "game/menus/AgeCheckPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/menus/LevelInfoController.h"
#include "game/menus/LevelSelectorController.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"

#include <utility>

namespace partida {

namespace {

constexpr int kYes = 1;
constexpr int kNo = 0;

void StoreAnswer(int answer) {
    Platform::Current().Prefs().SetInt(AgeCheckPopup::kAnswerKey, answer);
}

} // namespace

bool AgeCheckPopup::Asks(const Level& level) {
    const bool spicy = level.id == "hot" || level.id == "couple";
    // With no answer stored the default is kNo, so a first run asks just as it does after a no.
    return spicy && Platform::Current().Prefs().GetInt(kAnswerKey, kNo) != kYes;
}

void AgeCheckPopup::Ask(const Level& level) {
    level_ = level;
    for (const Ref<LocalizedText>& text : texts) {
        if (LocalizedText* label = text.Get()) label->SetText();
    }
    Show();
}

void AgeCheckPopup::Yes_Click() {
    // Stored before the checks below, so the yes counts even when no level can be opened.
    StoreAnswer(kYes);
    Hide();
    NavigationController* navigation = NavigationController::Instance();
    if (!level_ || !navigation || !navigation->levelSelectorController) {
        Log::Error("The age check has no level to open");
        return;
    }
    // Empties level_ before the call, so a second yes without a new Ask ends at the error line
    // above.
    const Level level = *std::exchange(level_, std::nullopt);
    navigation->levelSelectorController->Play_Click(level);
}

void AgeCheckPopup::No_Click() {
    StoreAnswer(kNo);
    level_.reset();
    Hide();
    NavigationController* navigation = NavigationController::Instance();
    if (navigation && navigation->levelInfoController) navigation->levelInfoController->Hide();
}

void AgeCheckPopup::Describe(TypeBuilder<AgeCheckPopup>& type) {
    DescribePopup(type);
    type.Field("texts", &AgeCheckPopup::texts)
        .Operation("Yes_Click", &AgeCheckPopup::Yes_Click)
        .Operation("No_Click", &AgeCheckPopup::No_Click);
}

} // namespace partida
