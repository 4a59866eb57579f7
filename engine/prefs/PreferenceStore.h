#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace partida {

// Text and integer values by key, kept between runs. A value read as the other kind, or a
// missing key, gives the default. Reads come from memory; each write is kept by the backend
// before it returns, or, when the backend cannot take it (a full disk, a read-only folder, a
// lock held too long), held in memory (reads see it) and tried again with the next write and
// on Retry. A write answers false while anything is held.
class PreferenceStore {
  public:
    using Value = std::variant<std::string, int>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~PreferenceStore() = default;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    // Keeps every entry or none: values that belong together never part.
    bool SetAll(const std::vector<Entry>& entries);
    bool DeleteAll();

    // Some writes could not be kept yet and live in memory only.
    bool HasUnsavedChanges() const { return wipeHeld_ || !held_.empty(); }
    // Tries to keep what is held; true when nothing is held any more.
    bool Retry();

  protected:
    using Values = std::map<std::string, Value, std::less<>>;

    // Keeps `changes` (after wiping every value when `wipe`) all or nothing.
    virtual bool Persist(bool wipe, const Values& changes) = 0;
    // What the backend holds, read at open: replaces the values in memory.
    void Load(Values stored);
    // What the backend holds, read again once it is back: values written meanwhile win.
    void Merge(const Values& stored);

  private:
    bool Flush();

    Values values_;
    Values held_;
    bool wipeHeld_ = false;
};

} // namespace partida
