/*
 * Keeps the roster in the shared GameState and stores it as two arrays, names and avatar indexes,
 * paired by position. Constructing a Player takes the next palette colour; colours are not stored,
 * so LoadPlayers hands them out anew in roster order. RemovePlayer saves by itself, whereas a
 * player given to AddPlayer is stored at the next SavePlayers.
 */
#include "game/model/Player.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/DeviceServices.h"
#include "game/model/StoredArrayCodec.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"

#include <algorithm>

namespace partida {

namespace {

constexpr std::string_view kNamesKey = "PlayerNames";
constexpr std::string_view kAvatarsKey = "PlayerAvatarsIdx";

Color NextColor() {
    const auto& palette = GameManager::colors;
    // Also guards the remainder below, which is undefined for a palette of size 0. The index does
    // not advance in this case.
    if (!palette || palette->empty()) {
        Log::Warning("The player colour palette is empty; the player is shown in white.");
        return Color::White();
    }
    // The palette may have shrunk since the index last advanced.
    const auto index = static_cast<std::size_t>(Player::colorIndex) % palette->size();
    // With 3 colours, index 2 gives the last one and wraps to 0. An index of 4 left from a longer
    // palette becomes 4 % 3 = 1, and 2 is stored next.
    Player::colorIndex = static_cast<std::int32_t>((index + 1) % palette->size());
    return (*palette)[index];
}

} // namespace

Player::Roster& Player::playerList = GameState::Shared().players;
std::int32_t& Player::colorIndex = GameState::Shared().colorIndex;

Player::Player(std::string name, std::int32_t avatarIdx)
    : playerName(std::move(name)), color(NextColor()), avatarIndex(avatarIdx) {}

void Player::AddPlayer(std::unique_ptr<Player> player) {
    playerList.push_back(std::move(player));
}

// Finds the player by address, not by name. The erase lets go of the object `player` refers to, so
// the reference must not be used afterwards, by the caller either.
void Player::RemovePlayer(const Player& player) {
    const auto found = std::find_if(playerList.begin(), playerList.end(),
                                    [&](const auto& entry) { return entry.get() == &player; });
    if (found != playerList.end()) playerList.erase(found);
    SavePlayers();
}

// `player` is the one left out, so that changing "Ana" to "ANA" does not clash with the player's
// own entry. With null, the name is compared with the whole roster.
bool Player::CheckIfNameRepeated(std::string_view name, const Player* player) {
    const DeviceServices& device = Platform::Current().Device();
    const std::string lowered = device.ToLower(name);
    return std::any_of(playerList.begin(), playerList.end(), [&](const auto& entry) {
        return entry.get() != player && device.ToLower(entry->playerName) == lowered;
    });
}

void Player::SavePlayers() {
    std::vector<std::string> names;
    std::vector<std::int32_t> avatars;
    names.reserve(playerList.size());
    avatars.reserve(playerList.size());
    for (const auto& entry : playerList) {
        names.push_back(entry->playerName);
        avatars.push_back(entry->avatarIndex);
    }
    // Both keys in one write: a crash or a full disk can never leave them of other lengths.
    const auto storedNames = StoredArrayCodec::EncodeStringArray(
        kNamesKey, std::vector<std::optional<std::string>>(names.begin(), names.end()));
    // Names that cannot be encoded leave both keys as they were, so the stored arrays still match.
    if (!storedNames) return;
    Platform::Current().Prefs().SetAll({{std::string(kNamesKey), *storedNames},
                                        {std::string(kAvatarsKey),
                                         StoredArrayCodec::EncodeIntArray(avatars)}});
}

Task Player::LoadPlayers() {
    Log::Info("Loading players");
    std::vector<std::string> names = StoredArrayCodec::GetStringArray(kNamesKey);
    std::vector<std::int32_t> avatars = StoredArrayCodec::GetIntArray(kAvatarsKey);
    // With 3 names and 2 avatars nothing tells which entry is missing, so both arrays are reset
    // rather than paired wrongly.
    if (names.size() != avatars.size()) {
        Log::Warning("Player data is corrupted or mismatched. Resetting saved player data.");
        Platform::Current().Prefs().SetAll(
            {{std::string(kNamesKey), *StoredArrayCodec::EncodeStringArray(kNamesKey, {})},
             {std::string(kAvatarsKey), StoredArrayCodec::EncodeIntArray({})}});
        names.clear();
        avatars.clear();
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Appends to the roster without clearing it, so the roster is expected to be empty at the
        // start.
        AddPlayer(std::make_unique<Player>(names[i], avatars[i]));
        // A SavePlayers call made between these frames would store only the players added so far.
        co_await Task::NextFrame();
    }
    Log::Info("Players loaded successfully.");
}

} // namespace partida
