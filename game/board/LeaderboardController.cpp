/*
 * Ranks the chips of a finished match and reveals them over time. Show empties the panels,
 * activates the screen and starts the ShowLeaderboard task, which sorts the chips into sortedList_
 * and calls FillPlace for one after another with a pause between. SortedList reads the same
 * member, so it gives the new ranking once the task has sorted. Back_Click leaves for the level
 * selector.
 */
#include "game/board/LeaderboardController.h"

#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "game/board/LeaderboardOtherPlayer.h"
#include "game/board/PlayerChip.h"
#include "game/board/PlayerPodium.h"
#include "game/menus/LevelSelectorController.h"
#include "game/model/Player.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"
#include "game/ui/Feedback.h"

#include <algorithm>

namespace partida {

void LeaderboardController::Show(const std::vector<Ref<PlayerChip>>& players) {
    // Rows and podium copies of an earlier match are children of these panels and would otherwise
    // stay beside the new ones.
    for (const Ref<Element>& panel : {otherPlayersContent_, firstPos_, secondPos_, thirdPos_}) {
        if (panel) Utils::ClearChildren(*panel);
    }
    GetElement().SetActive(true);
    std::vector<LocalizedText*> texts;
    GetElement().GetComponentsInChildren(texts, true);
    for (LocalizedText* text : texts)
        text->SetText();
    StartTask(ShowLeaderboard(players));
}

// Takes the chips by value because the coroutine can outlive the call: a reference to Show's
// argument could dangle after the first co_await.
Task LeaderboardController::ShowLeaderboard(std::vector<Ref<PlayerChip>> players) {
    // Empty references go first, since the comparison below dereferences both sides.
    std::erase_if(players, [](const Ref<PlayerChip>& chip) { return !chip; });
    // Stable, so players on the same cell keep their given order: cells 7, 9, 7 rank the second
    // player first, then the first, then the third.
    std::stable_sort(players.begin(), players.end(),
                     [](const Ref<PlayerChip>& a, const Ref<PlayerChip>& b) {
                         return a->currentCell > b->currentCell;
                     });
    sortedList_ = players;
    for (std::size_t i = 0; i < sortedList_.size(); ++i) {
        // Tested again because a chip may have gone during the pauses; its place number is then
        // skipped, not handed to the next.
        if (const PlayerChip* chip = sortedList_[i].Get()) FillPlace(i, *chip);
        co_await Task::Seconds(kRevealSeconds);
    }
    if (thirdPos_) thirdPos_->SetActive(sortedList_.size() > 2);
}

void LeaderboardController::FillPlace(std::size_t index, const PlayerChip& chip) {
    const Ref<Element> places[] = {firstPos_, secondPos_, thirdPos_};
    if (index < 3 && places[index] && podiumTemplate_) {
        Utils::ClearChildren(*places[index]);
        Element& copy = GetScene().Instantiate(*podiumTemplate_, *places[index]);
        copy.SetActive(true);
        if (auto* podium = copy.GetComponent<PlayerPodium>()) podium->Fill(chip);
        if (index == 0) {
            Feedback::Play("win");
            Feedback::Vibrate();
        }
    }
    // The top three get a row here as well as a podium copy; index 0 is written as place 1.
    if (!otherPlayersContent_ || !rowTemplate_) return;
    Element& row = GetScene().Instantiate(*rowTemplate_, *otherPlayersContent_);
    row.SetActive(true);
    const std::string name = chip.GetPlayer() ? chip.GetPlayer()->playerName : std::string();
    if (auto* other = row.GetComponent<LeaderboardOtherPlayer>())
        other->Fill(static_cast<int>(index) + 1, name, chip.currentCell);
}

std::vector<const PlayerChip*> LeaderboardController::SortedList() const {
    std::vector<const PlayerChip*> chips;
    for (const Ref<PlayerChip>& chip : sortedList_) {
        // References emptied since the sort are left out, so an index here can be lower than the
        // place shown.
        if (chip) chips.push_back(chip.Get());
    }
    return chips;
}

void LeaderboardController::Back_Click() {
    // Without a navigation instance or a level selector the screen still closes.
    if (NavigationController* navigation = NavigationController::Instance();
        navigation && navigation->levelSelectorController)
        navigation->levelSelectorController->ShowContainer();
    GetElement().SetActive(false);
}

void LeaderboardController::Describe(TypeBuilder<LeaderboardController>& type) {
    type.Field("otherPlayersContent", &LeaderboardController::otherPlayersContent_)
        .Field("rowTemplate", &LeaderboardController::rowTemplate_)
        .Field("podiumTemplate", &LeaderboardController::podiumTemplate_)
        .Field("firstPos", &LeaderboardController::firstPos_)
        .Field("secondPos", &LeaderboardController::secondPos_)
        .Field("thirdPos", &LeaderboardController::thirdPos_)
        .Operation("Back_Click", &LeaderboardController::Back_Click);
}

} // namespace partida
