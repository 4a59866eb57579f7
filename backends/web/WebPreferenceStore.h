#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <string>

namespace partida {

// Preferences in the browser's localStorage: every value in one item, so a write is kept whole
// or not at all, each under its key with its kind ({"lang":{"kind":"text","value":"en_US"}}).
// A value that cannot be read is set aside (an item named after the store and the time) with
// an error line, and the rest is used; an item that is not a JSON object is set aside whole.
// When the browser refuses a write (its quota, storage turned off) the change is held in
// memory, as PreferenceStore does, and the failure is logged once until a write works again.
class WebPreferenceStore final : public PreferenceStore {
  public:
    static constexpr const char* kItem = "partida.preferences";

    WebPreferenceStore();

  protected:
    bool Persist(bool wipe, const Values& changes) override;

  private:
    Values ReadStored();
    void SetAside(const std::string& text, const std::string& why);

    Values committed_;
    bool reported_ = false;
};

} // namespace partida
