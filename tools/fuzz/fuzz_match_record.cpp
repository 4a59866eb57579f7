// A saved match read back: whatever reads as a record is written and read again unchanged, and
// its sizes agree, so that a continued match can index them without further checks.
#include "game/board/MatchRecordCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using partida::MatchRecordCodec;
    const auto decoded =
        MatchRecordCodec::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.record) {
        if (decoded.problem.empty()) std::abort();
        return 0;
    }
    const auto& record = *decoded.record;
    if (record.cells.size() != record.players.size()) std::abort();
    if (record.turn < 0 || static_cast<std::size_t>(record.turn) >= record.players.size())
        std::abort();
    const auto again = MatchRecordCodec::Decode(MatchRecordCodec::Encode(record));
    if (!again.record || *again.record != record) std::abort();
    return 0;
}
