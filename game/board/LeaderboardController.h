#pragma once

#include "engine/input/BackReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace partida {

class PlayerChip;
template <typename T> class TypeBuilder;

// The ranking after a board match: the first three on the podium and every player in a list,
// by final cell, revealed one place every half second.
class LeaderboardController final : public Component, public BackReceiver {
  public:
    bool OnBack() override {
        Back_Click();
        return true;
    }
    static constexpr float kRevealSeconds = 0.5f;

    // Clears and shows the screen, then reveals the places of `players` (roster order).
    void Show(const std::vector<Ref<PlayerChip>>& players);
    void Back_Click();

    // The chips of the last match, best first.
    std::vector<const PlayerChip*> SortedList() const;

    static void Describe(TypeBuilder<LeaderboardController>& type);

  private:
    Task ShowLeaderboard(std::vector<Ref<PlayerChip>> players);
    void FillPlace(std::size_t index, const PlayerChip& chip);

    std::vector<Ref<PlayerChip>> sortedList_;
    Ref<Element> otherPlayersContent_;
    Ref<Element> rowTemplate_;
    Ref<Element> podiumTemplate_;
    Ref<Element> firstPos_;
    Ref<Element> secondPos_;
    Ref<Element> thirdPos_;
};

} // namespace partida
