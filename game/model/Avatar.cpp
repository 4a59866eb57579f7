/*
 * Keeps the avatar pictures in a list inside the shared GameState and hands them out by position.
 * LoadAvatars empties the list and refills it from the parsed file, suspending at each picture
 * load, so a lookup made meanwhile sees a shorter list. Lookups by index go through Find, whose
 * null result becomes an empty avatar or picture.
 */
#include "game/model/Avatar.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/model/AvatarInfo.h"
#include "game/startup/GameState.h"

#include <string>

namespace partida {

namespace {
constexpr const char* kAvatarsFile = "Parameters/AvatarsInfo";
} // namespace

std::vector<Avatar>& Avatar::avatars = GameState::Shared().avatars;

Task Avatar::LoadAvatars() {
    Log::Info("Loading avatars");
    // Emptied before the first await, so a file that is missing or not a list leaves the catalogue
    // empty.
    avatars.clear();
    ResourceStore& resources = Platform::Current().Resources();
    const auto text = co_await resources.LoadTextAsync(kAvatarsFile);
    if (!text) {
        Log::Error("Failed to load avatars JSON file.");
        co_return;
    }
    const auto list = AvatarInfo::ReadList(*text, kAvatarsFile);
    if (!list) co_return;
    for (const AvatarInfo& info : *list) {
        Avatar avatar;
        avatar.sprite = co_await resources.LoadPictureAsync("Avatars/" + info.spriteName);
        // Added even without a picture, so that position i stays entry i of the file.
        avatars.push_back(std::move(avatar));
    }
    Log::Info("Avatars loaded successfully.");
}

// The pointer leads into the vector, so a later clear or push_back can leave it dangling: use it
// at once.
const Avatar* Avatar::Find(int idx) {
    if (idx >= 0 && static_cast<std::size_t>(idx) < avatars.size())
        return &avatars[static_cast<std::size_t>(idx)];
    Log::Warning("No avatar at index " + std::to_string(idx) + "; the catalogue holds " +
                 std::to_string(avatars.size()) + ".");
    return nullptr;
}

Avatar Avatar::GetAvatar(int idx) {
    const Avatar* avatar = Find(idx);
    return avatar ? *avatar : Avatar{};
}

PicturePtr Avatar::GetAvatarSprite(int idx) {
    const Avatar* avatar = Find(idx);
    return avatar ? avatar->sprite : nullptr;
}

int Avatar::GetAvatarCount() {
    return static_cast<int>(avatars.size());
}

} // namespace partida
