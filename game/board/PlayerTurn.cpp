/*
 * Shows one player in a turn strip and switches the entry between its bright and dimmed look. The
 * player is copied, so a later change in the roster does not reach the entry until SetPlayer runs
 * again. Parts that are not bound are skipped.
 */
#include "game/board/PlayerTurn.h"

#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/model/Avatar.h"
#include "game/model/Player.h"

namespace partida {

void PlayerTurn::SetPlayer(const Player& player) {
    player_ = player;
    if (circle_) circle_->SetColor(player.color);
    if (avatar_) avatar_->SetPicture(Avatar::GetAvatarSprite(player.avatarIndex));
    if (text_) text_->SetText(player.playerName);
}

void PlayerTurn::SetHighlighted(bool highlighted) {
    if (group_) group_->SetAlpha(highlighted ? 1.0f : kDimmedAlpha);
    if (marker_) marker_->SetActive(highlighted);
}

bool PlayerTurn::Marked() const {
    return marker_ && marker_->ActiveSelf();
}

float PlayerTurn::Alpha() const {
    // Without a group nothing can dim the entry, so it counts as fully opaque.
    return group_ ? group_->Alpha() : 1.0f;
}

void PlayerTurn::Describe(TypeBuilder<PlayerTurn>& type) {
    type.Field("circle", &PlayerTurn::circle_)
        .Field("avatar", &PlayerTurn::avatar_)
        .Field("text", &PlayerTurn::text_)
        .Field("group", &PlayerTurn::group_)
        .Field("marker", &PlayerTurn::marker_);
}

} // namespace partida
