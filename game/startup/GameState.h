#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/content/TextMap.h"
#include "game/model/Avatar.h"
#include "game/model/Level.h"
#include "game/model/Player.h"

#include <cstdint>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace partida {

class Board;
class ErrorPopup;
class LoadingScreen;
class NavigationController;
class TextManager;

// The game's class-wide state in one object: the roster, the catalogues, the language and its
// texts, and the single instances the scene registers. Each part keeps its class-wide name in
// the class that owns it (Player::GetPlayers, GameManager::lang, Board::Instance, ...); this is
// where it lives, so that Reset puts all of it back as it is when the program starts.
class GameState {
  public:
    GameState();
    ~GameState();
    GameState(GameState&&) noexcept;
    GameState& operator=(GameState&&) noexcept;

    static GameState& Shared();
    // Between runs of the scene (tests): everything empty, no instance registered.
    static void Reset();

    Player::Roster players;
    std::int32_t colorIndex = 0;
    std::optional<nlohmann::ordered_map<std::string, Level>> levels;
    std::vector<Avatar> avatars;
    std::optional<std::string> examplesLanguage;
    std::unordered_map<std::string, std::vector<std::string>> examples;
    std::string lang;
    std::shared_ptr<const std::vector<Color>> colors;
    std::optional<TextMap> texts;

    Ref<Board> board;
    Ref<ErrorPopup> errorPopup;
    Ref<LoadingScreen> loadingScreen;
    Ref<NavigationController> navigation;
    Ref<TextManager> textManager;
};

} // namespace partida
