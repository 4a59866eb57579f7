#pragma once

#include "engine/core/Color.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// An entry of the roster, and the roster itself (class-wide, in order of addition). Names and
// avatar indexes are stored under "PlayerNames" and "PlayerAvatarsIdx"; colours are not stored:
// every Player made takes the next colour of GameManager::colors.
class Player {
  public:
    using Roster = std::vector<std::unique_ptr<Player>>;

    Player(std::string name, std::int32_t avatarIdx);

    std::string playerName;
    Color color;
    std::int32_t avatarIndex;

    // The position in GameManager::colors of the colour the next Player made receives.
    static std::int32_t& colorIndex;

    static void AddPlayer(std::unique_ptr<Player> player);
    // Removes this very entry (not one with equal fields), then stores the roster.
    static void RemovePlayer(const Player& player);
    // The roster itself, not a copy.
    static Roster& GetPlayers() { return playerList; }
    // Whether another entry than `player` has `name`, compared in lower case; `player` is none
    // when a new player is being added.
    static bool CheckIfNameRepeated(std::string_view name, const Player* player);
    static void SavePlayers();
    // Appends the stored players to the roster, one per frame.
    static Task LoadPlayers();

  private:
    static Roster& playerList;
};

} // namespace partida
