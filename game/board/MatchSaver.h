#pragma once

#include "game/board/MatchRecord.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace partida {

// Keeps the board match in progress in the preference store under one key, written in one
// transaction after every change of turn, card or token, so that a run that ends at any moment
// leaves the last whole state behind. The empty text means no saved match.
class MatchSaver {
  public:
    static constexpr std::string_view kKey = "SavedMatch";

    // The number of cells of the board a level id plays on; 0 when there is none.
    using CellCount = std::function<int(std::string_view levelId)>;

    static void Save(const MatchRecord& record);
    static void Clear();
    // The saved match if it still fits the roster, the level catalogue and its board; one that
    // does not, or cannot be read, is cleared with an information line.
    static std::optional<MatchRecord> LoadFitting(const CellCount& cellCount);
    // Why `record` no longer fits (a player gone or renamed, the roster grown, the board gone,
    // a token beyond its track), or none.
    static std::optional<std::string> Misfit(const MatchRecord& record, const CellCount& cellCount);
};

} // namespace partida
