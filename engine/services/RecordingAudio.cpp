/*
 * Counts exact matches, so a loop start needs its "loop:" prefix.
 */
#include "engine/services/RecordingAudio.h"

#include <algorithm>

namespace partida {

int RecordingAudio::Count(std::string_view sound) const {
    return static_cast<int>(std::count(played_.begin(), played_.end(), sound));
}

} // namespace partida
