/*
 * Writes one ranking row into its three labels, turning the numbers into text, so place 1 shows as
 * "1." and cell 12 as "12"; a label that is not set is skipped.
 */
#include "game/board/LeaderboardOtherPlayer.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Label.h"

namespace partida {

void LeaderboardOtherPlayer::Fill(int place, const std::string& name, int cell) {
    if (position_) position_->SetText(std::to_string(place) + ".");
    if (playerName_) playerName_->SetText(name);
    if (cell_) cell_->SetText(std::to_string(cell));
}

void LeaderboardOtherPlayer::Describe(TypeBuilder<LeaderboardOtherPlayer>& type) {
    type.Field("position", &LeaderboardOtherPlayer::position_)
        .Field("playerName", &LeaderboardOtherPlayer::playerName_)
        .Field("cell", &LeaderboardOtherPlayer::cell_);
}

} // namespace partida
