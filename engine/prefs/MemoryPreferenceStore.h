#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace partida {

// A preference store that lives in memory only; for tests and tools. It can be told to refuse
// writes, as a full disk would.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    void RefuseWrites(bool refuse) { refuseWrites_ = refuse; }

  protected:
    bool Persist(bool wipe, const Values& changes) override;

  private:
    bool refuseWrites_ = false;
};

} // namespace partida
