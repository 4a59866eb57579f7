#pragma once

#include "game/board/MatchRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace partida {

// The saved form of a match: one JSON object with a version,
// {"v":1,"level":"hot","players":["Ana","Luis"],"cells":[3,0],"turn":1,"card":"NONE",
//  "phrase":"","seconds":42.5,"drawn":[["truth","..."]]}.
// Reading checks every member: its type, sizes that agree and values in range, so that what
// comes back can be played without further checks of its shape.
class MatchRecordCodec {
  public:
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr std::size_t kMaxPlayers = 100;
    static constexpr int kMaxCell = 9999;
    static constexpr std::size_t kMaxDrawn = 20000;
    static constexpr std::size_t kMaxPhraseBytes = 4000;

    struct Result {
        std::optional<MatchRecord> record;
        // Why the text is no record, when it is not.
        std::string problem;
    };

    static std::string Encode(const MatchRecord& record);
    static Result Decode(std::string_view text);
};

} // namespace partida
