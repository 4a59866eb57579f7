#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace partida {

// Preferences in one SQLite file (WAL journal, each write committed before it returns, values
// only ever bound as parameters). A file that cannot be opened or is corrupt is moved aside
// (kept for inspection) with an error line, and a fresh store takes its place.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback = {}) override;
    bool SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int fallback = 0) override;
    bool SetInt(std::string_view key, int value) override;
    bool HasKey(std::string_view key) override;
    bool DeleteAll() override;

    // False when even a fresh file could not be made; the store then keeps nothing.
    bool IsOpen() const { return db_ != nullptr; }

  private:
    bool Open();
    void MoveAside();
    void Close();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

} // namespace partida
