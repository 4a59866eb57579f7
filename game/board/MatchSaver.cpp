/*
 * Keeps at most one match in the preferences, as encoded text under kKey, with an empty text
 * standing for none. Save overwrites it; LoadFitting decodes it, then has Misfit compare it with
 * the current roster, catalogue and track length. A record that fails either step is logged and
 * cleared through Drop, so the next load does not meet it again.
 */
#include "game/board/MatchSaver.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/board/MatchRecordCodec.h"
#include "game/model/Level.h"
#include "game/model/Player.h"

#include <algorithm>

namespace partida {

namespace {

void Drop(std::string_view why) {
    Log::Info("Saved match dropped: " + std::string(why));
    MatchSaver::Clear();
}

bool InRoster(const std::string& name) {
    const auto& players = Player::GetPlayers();
    return std::any_of(players.begin(), players.end(),
                       [&name](const auto& player) { return player->playerName == name; });
}

bool IsBoardLevel(std::string_view id) {
    const auto levels = Level::GetLevels();
    return std::any_of(levels.begin(), levels.end(), [id](const Level& level) {
        return level.id == id && level.type == LevelType::BOARD;
    });
}

} // namespace

void MatchSaver::Save(const MatchRecord& record) {
    Platform::Current().Prefs().SetAll({{std::string(kKey), MatchRecordCodec::Encode(record)}});
}

void MatchSaver::Clear() {
    PreferenceStore& prefs = Platform::Current().Prefs();
    // Spares the store a write when no match is kept.
    if (prefs.GetString(kKey).empty()) return;
    prefs.SetAll({{std::string(kKey), std::string()}});
}

std::optional<MatchRecord> MatchSaver::LoadFitting(const CellCount& cellCount) {
    const std::string text = Platform::Current().Prefs().GetString(kKey);
    if (text.empty()) return std::nullopt;
    auto decoded = MatchRecordCodec::Decode(text);
    if (!decoded.record) {
        Drop("it cannot be read (" + decoded.problem + ")");
        return std::nullopt;
    }
    if (const auto misfit = Misfit(*decoded.record, cellCount)) {
        Drop(*misfit);
        return std::nullopt;
    }
    // The move is spelled out because a member of a local is not moved implicitly; without it the
    // record would be copied.
    return std::move(decoded.record);
}

std::optional<std::string> MatchSaver::Misfit(const MatchRecord& record,
                                              const CellCount& cellCount) {
    for (const std::string& name : record.players) {
        if (!InRoster(name)) return name + " is no longer in the roster";
    }
    // Each recorded name is in the roster by now and decoding lets no name occur twice, so equal
    // counts mean the same players; their order may differ.
    if (Player::GetPlayers().size() != record.players.size())
        return "the roster has players who were not in the match";
    if (!IsBoardLevel(record.levelId))
        return "the board " + record.levelId + " is no longer in the catalogue";
    // On a track of 40 cells the goal is cell 39, so 38 passes and 39 does not. A count of 0 gives
    // a limit of -1, which refuses every decoded record.
    const int cells = cellCount(record.levelId);
    // A token on the goal would have ended the match: only cells before it are playable.
    const auto beyond = std::find_if(record.cells.begin(), record.cells.end(),
                                     [cells](int cell) { return cell >= cells - 1; });
    if (beyond != record.cells.end())
        return "a token stands on cell " + std::to_string(*beyond) + " of a track of " +
               std::to_string(cells);
    return std::nullopt;
}

} // namespace partida
