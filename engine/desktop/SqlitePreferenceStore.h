#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <chrono>
#include <filesystem>
#include <string>

struct sqlite3;

namespace partida {

// Preferences in one SQLite file (WAL journal, each write committed before it returns, values
// only ever bound as parameters, the file 0600). Only a file SQLite itself finds corrupt or not
// a database, or whose table has another shape, is moved aside (under a name no earlier one
// has, kept for inspection) with an error line, and a fresh store takes its place. A passing
// problem (a lock held too long, a full disk, a folder or file it may not write) is never taken
// for corruption: the values are read as far as they can be and the changes are held in memory
// until the file takes them again.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    struct Options {
        // How long a read or write waits for another process's lock.
        std::chrono::milliseconds lockWait{500};
        // The most pages the file may grow to (0: no limit), as a disk that fills up would.
        int maxPages = 0;
    };

    explicit SqlitePreferenceStore(std::filesystem::path file);
    SqlitePreferenceStore(std::filesystem::path file, Options options);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // The file is open for writing; false while a passing problem keeps it closed.
    bool IsOpen() const { return db_ != nullptr; }

  protected:
    bool Persist(bool wipe, const Values& changes) override;

  private:
    enum class Outcome { Open, Passing, Damaged };

    Outcome Open(Values& stored);
    Outcome Fail(int code, const std::string& what);
    bool HasExpectedShape();
    bool ReadAll(sqlite3* db, Values& stored);
    bool ReadOnlyCopy(Values& stored);
    bool Write(bool wipe, const Values& changes);
    bool SetAside();
    void Close();
    bool Report(bool saved);

    std::filesystem::path file_;
    Options options_;
    sqlite3* db_ = nullptr;
    std::string problem_;
    // A failure to save was logged and no save has worked since.
    bool reported_ = false;
};

} // namespace partida
