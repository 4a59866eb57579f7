/*
 * Ties one menu row to a roster entry and paints its name, colour and avatar. SetPlayer stores the
 * pointer and paints at once; later changes to the entry show after another UpdatePlayer.
 */
#include "game/menus/PlayerMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/Avatar.h"
#include "game/model/Player.h"

namespace partida {

void PlayerMenu::SetPlayer(Player* entry) {
    player = entry;
    UpdatePlayer();
}

void PlayerMenu::UpdatePlayer() {
    // Without a player the row keeps whatever it showed before.
    if (!player) return;
    if (Label* name = nameText_.Get()) name->SetText(player->playerName);
    if (Image* circle = circle_.Get()) circle->SetColor(player->color);
    if (Image* avatar = avatar_.Get())
        avatar->SetPicture(Avatar::GetAvatarSprite(player->avatarIndex));
}

void PlayerMenu::DeletePlayer() {
    if (!player) {
        Log::Error("A roster row without a player cannot be deleted");
        return;
    }
    // The entry is removed while the pointer is still good, and the pointer is cleared right
    // after, so a repeated call stops at the check above. Destroying the row comes last, as
    // nothing here touches it afterwards.
    Player::RemovePlayer(*player);
    player = nullptr;
    GetElement().Destroy();
}

void PlayerMenu::Describe(TypeBuilder<PlayerMenu>& type) {
    type.Field("nameText", &PlayerMenu::nameText_)
        .Field("circle", &PlayerMenu::circle_)
        .Field("avatar", &PlayerMenu::avatar_)
        .Field("button", &PlayerMenu::button_)
        .Operation("UpdatePlayer", &PlayerMenu::UpdatePlayer)
        .Operation("DeletePlayer", &PlayerMenu::DeletePlayer);
}

} // namespace partida
