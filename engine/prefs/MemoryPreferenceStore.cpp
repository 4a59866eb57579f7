#include "engine/prefs/MemoryPreferenceStore.h"

namespace partida {

bool MemoryPreferenceStore::Persist(bool /*wipe*/, const Values& /*changes*/) {
    return !refuseWrites_;
}

} // namespace partida
