/*
 * Copies what a chip shows, its circle colour and avatar picture, and its player's name into a
 * podium place. A part missing on either side is skipped, and the podium keeps what it showed
 * there.
 */
#include "game/board/PlayerPodium.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/PlayerChip.h"
#include "game/model/Player.h"

namespace partida {

void PlayerPodium::Fill(const PlayerChip& chip) {
    if (circle_ && chip.Circle()) circle_->SetColor(chip.Circle()->GetColor());
    if (avatar_ && chip.Avatar()) avatar_->SetPicture(chip.Avatar()->GetPicture());
    if (playerName_ && chip.GetPlayer()) playerName_->SetText(chip.GetPlayer()->playerName);
}

void PlayerPodium::Describe(TypeBuilder<PlayerPodium>& type) {
    type.Field("circle", &PlayerPodium::circle_)
        .Field("avatar", &PlayerPodium::avatar_)
        .Field("playerName", &PlayerPodium::playerName_);
}

} // namespace partida
