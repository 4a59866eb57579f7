/*
 * Keeps each preference as one table row tagged with its kind, and answers each read with a query.
 * The constructor opens and checks the file; on failure it moves the file aside and tries once
 * more, and if that fails too, db_ stays null. Queries and writes go through Statement, which
 * prepares nothing on a null db_, so reads then give the fallback and writes give false.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

#include <chrono>
#include <climits>
#include <sqlite3.h>
#include <string>

namespace partida {

namespace fs = std::filesystem;

namespace {

// In WAL mode, FULL syncs the log at each commit, so a finished write outlasts a power cut. The
// value column has no declared type, so SQLite stores text and integers as they were bound.
constexpr const char* kSchema = "PRAGMA journal_mode=WAL;"
                                "PRAGMA synchronous=FULL;"
                                "CREATE TABLE IF NOT EXISTS preferences("
                                "key TEXT PRIMARY KEY NOT NULL,"
                                " kind TEXT NOT NULL CHECK(kind IN ('text','int')),"
                                " value NOT NULL);";

// One prepared statement, finalized on scope exit.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no test here.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    void Bind(int index, std::string_view text) {
        // The size is passed because a string_view need not end in a null character;
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go before
        // Step.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void Bind(int index, int value) { sqlite3_bind_int64(stmt_, index, value); }
    int Step() { return sqlite3_step(stmt_); }
    sqlite3_stmt* Get() { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // Fetch the text before its length: the first call may convert the value, and the byte count
    // must describe the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    if (Open()) return;
    Log::Error("Preference store " + file_.string() +
               " could not be read; it was moved aside and a fresh store is used.");
    MoveAside();
    if (!Open()) Log::Error("Preference store " + file_.string() + " could not be created.");
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

bool SqlitePreferenceStore::Open() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it must still be closed.
        Close();
        return false;
    }
    // Set before the schema runs, so that it too waits up to 2000 ms for another connection's
    // lock.
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    Statement check(db_, "PRAGMA quick_check;");
    if (!check.Ok() || check.Step() != SQLITE_ROW || ColumnText(check.Get(), 0) != "ok") {
        // The check statement is still alive here. sqlite3_close_v2 keeps the connection until
        // that statement is finalized on return, where sqlite3_close would refuse as busy.
        Close();
        return false;
    }
    return true;
}

void SqlitePreferenceStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePreferenceStore::MoveAside() {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string suffix = ".corrupt-" + std::to_string(stamp);
    // The log files move along, so the fresh database does not meet the old log. With stamp 100,
    // "p.db-wal" becomes "p.db.corrupt-100-wal", which still pairs with "p.db.corrupt-100".
    for (const char* extra : {"", "-wal", "-shm"}) {
        const fs::path from = file_.string() + extra;
        std::error_code error;
        if (fs::exists(from, error)) fs::rename(from, file_.string() + suffix + extra, error);
    }
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    Statement query(db_, "SELECT value FROM preferences WHERE key = ?1 AND kind = 'text';");
    if (!query.Ok()) return std::string(fallback);
    query.Bind(1, key);
    if (query.Step() != SQLITE_ROW) return std::string(fallback);
    return ColumnText(query.Get(), 0);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) {
    Statement query(db_, "SELECT value FROM preferences WHERE key = ?1 AND kind = 'int';");
    if (!query.Ok()) return fallback;
    query.Bind(1, key);
    if (query.Step() != SQLITE_ROW) return fallback;
    const sqlite3_int64 value = sqlite3_column_int64(query.Get(), 0);
    // SQLite integers have 64 bits: a stored 3000000000 gives the fallback instead of a truncated
    // number.
    if (value < INT_MIN || value > INT_MAX) return fallback;
    return static_cast<int>(value);
}

namespace {
// Kind and value change together, so a key that held text can become an integer without a second
// row.
constexpr const char* kUpsert =
    "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Statement write(db_, kUpsert);
    if (!write.Ok()) return false;
    write.Bind(1, key);
    write.Bind(2, std::string_view("text"));
    write.Bind(3, value);
    if (write.Step() == SQLITE_DONE) return true;
    Log::Error("Could not store preference " + std::string(key) + ": " + sqlite3_errmsg(db_));
    return false;
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Statement write(db_, kUpsert);
    if (!write.Ok()) return false;
    write.Bind(1, key);
    write.Bind(2, std::string_view("int"));
    write.Bind(3, value);
    if (write.Step() == SQLITE_DONE) return true;
    Log::Error("Could not store preference " + std::string(key) + ": " + sqlite3_errmsg(db_));
    return false;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    Statement query(db_, "SELECT 1 FROM preferences WHERE key = ?1;");
    if (!query.Ok()) return false;
    query.Bind(1, key);
    return query.Step() == SQLITE_ROW;
}

bool SqlitePreferenceStore::DeleteAll() {
    Statement wipe(db_, "DELETE FROM preferences;");
    return wipe.Ok() && wipe.Step() == SQLITE_DONE;
}

} // namespace partida
