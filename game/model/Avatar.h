#pragma once

#include "engine/resources/ResourceStore.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace partida {

// A picture a player can wear, and the catalogue of them (class-wide). A player refers to an
// avatar by its position, so the catalogue keeps the order of "Parameters/AvatarsInfo".
class Avatar {
  public:
    // The picture from "Avatars/" + spriteName, or none when it was not found.
    PicturePtr sprite;

    // Replaces the catalogue with the file's avatars, one picture load after the other.
    static Task LoadAvatars();
    // An index outside the catalogue gives an avatar without a picture, with a warning line.
    static Avatar GetAvatar(int idx);
    static PicturePtr GetAvatarSprite(int idx);
    static int GetAvatarCount();

  private:
    static const Avatar* Find(int idx);

    static std::vector<Avatar>& avatars;
};

} // namespace partida
