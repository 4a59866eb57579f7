#pragma once

#include "../SceneLaunch.h"
#include "engine/core/HeadlessPlatform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/testing/SceneHarness.h"
#include "game/GameComponents.h"
#include "game/board/Board.h"
#include "game/board/BoardController.h"
#include "game/board/Card.h"
#include "game/board/LeaderboardController.h"
#include "game/board/PlayerChip.h"
#include "game/board/Waypoint.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/popups/ErrorPopup.h"
#include "game/startup/LoadingScreen.h"
#include "game/startup/NavigationController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace partida::boardtest {

// `stored` joins the store: what an earlier launch left there.
inline HeadlessPlatform::Options LaunchOptions(const std::string& language, std::uint32_t seed,
                                               const std::vector<PreferenceStore::Entry>& stored) {
    auto options = HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources");
    options.seed = seed;
    auto store = std::make_unique<MemoryPreferenceStore>();
    store->SetAll(stored);
    store->SetInt("CarouselShown", 1);
    store->SetString("language", language);
    options.prefs = std::move(store);
    return options;
}

// The first cell of the board's track of that category, or -1.
inline int FirstCellOf(const Board& board, CardType type) {
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        const Element& element = board.GetElement().Find("Safe/Track/Cells")->Child(cell);
        if (element.GetComponent<Waypoint>()->type == type) return cell;
    }
    return -1;
}

// The real scene, started until the main menu is up, with a roster of its own and the board
// screen at hand.
class BoardLaunch : public gametest::SceneLaunch {
  public:
    static constexpr const char* kBoard = "Scene/Board";

    explicit BoardLaunch(const std::vector<std::string>& names = {"Ana", "Luis"},
                         const std::string& language = "en_US", std::uint32_t seed = 7,
                         const std::vector<PreferenceStore::Entry>& stored = {})
        : SceneLaunch(LaunchOptions(language, seed, stored)) {
        Launch();
        EXPECT_TRUE(Shown("Scene/MainMenu"));
        ui.StepSeconds(2.0);
        Player::GetPlayers().clear();
        for (const std::string& name : names)
            Player::AddPlayer(std::make_unique<Player>(name, 0));
        ui.Analytics().Clear();
        ui.Log().Clear();
    }
    static Level LevelOf(std::string_view id) {
        for (const Level& level : Level::GetLevels()) {
            if (level.id == id) return level;
        }
        Level level;
        level.id = std::string(id);
        return level;
    }
    BoardController& Screen() const { return *NavigationController::Instance()->boardController; }
    LeaderboardController& Ranking() const {
        return *NavigationController::Instance()->leaderboardController;
    }
    // Opens the board level `id` and runs its first frames: the board's, then its chips'.
    Board& Open(std::string_view id) {
        Screen().OpenLevel(LevelOf(id));
        ui.Step(2);
        return *Board::Instance();
    }
    Board& Current() const { return *Board::Instance(); }
    std::string BoardPath() const { return Current().GetElement().Path(); }
    Card& CardOf() const { return *Current().CardPopup(); }
    bool CardShown() const { return Current().CardPopup()->GetElement().ActiveInHierarchy(); }

    // The warning and error lines, one a line, but the remote configuration's fallback.
    std::string Problems() const {
        std::string text;
        for (const LogCapture::Line& line : ui.Log().Lines()) {
            if (line.level != LogLevel::Info && !gametest::IsRemoteConfigFallback(line))
                text += line.text + "\n";
        }
        return text;
    }
};

} // namespace partida::boardtest
