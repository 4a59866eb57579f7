/*
 * Keeps preferences in an SQLite file and sorts each failure to open it into damage or a passing
 * problem. The constructor sets up the table, checks the file and reads its rows; damage has the
 * file moved aside and the opening tried once more, while a passing problem leaves db_ null and
 * the values are read without write access if possible. Persist later writes in one transaction,
 * opening the file first when db_ is null. Outside Open, db_ is set only if every check passed,
 * and problem_ carries the latest reason to the log lines.
 */
#include "engine/desktop/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/desktop/PrivateFiles.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <sqlite3.h>
#include <string>

namespace partida {

namespace fs = std::filesystem;

namespace {

// In WAL mode, synchronous=FULL syncs the journal at each commit, so a committed save outlasts a
// power cut. CREATE TABLE IF NOT EXISTS leaves an existing table as it is, whatever its columns,
// hence the separate check in HasExpectedShape.
constexpr const char* kSchema = "PRAGMA journal_mode=WAL;"
                                "PRAGMA synchronous=FULL;"
                                "CREATE TABLE IF NOT EXISTS preferences("
                                "key TEXT PRIMARY KEY NOT NULL,"
                                " kind TEXT NOT NULL CHECK(kind IN ('text','int')),"
                                " value NOT NULL);";
constexpr const char* kUpsert =
    "INSERT INTO preferences(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";

// One prepared statement, finalized on scope exit.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        // A statement that fails to compile stays null: callers ask Ok first, and finalizing null
        // does nothing.
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    void Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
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
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // Asked for after the text, since sqlite3_column_text may convert the value and change its
    // length. Using the length keeps zero bytes inside a value; a NULL column gives an empty
    // string.
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

bool IsDamage(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xFF is 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A file URI for the path: the characters a URI gives a meaning to are escaped.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // ReadOnlyCopy appends a query to this URI, so a raw '?' in the path would start the query
        // too early: "a?b" becomes "file:a%3Fb".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file)
    : SqlitePreferenceStore(std::move(file), Options{}) {}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {
    if (file_.has_parent_path()) PrivateFiles::EnsureFolder(file_.parent_path());
    PrivateFiles::EnsureFile(file_);
    Values stored;
    Outcome outcome = Open(stored);
    if (outcome == Outcome::Damaged) {
        if (!SetAside()) {
            Log::Error("Preference store " + file_.string() + " is damaged (" + problem_ +
                       ") and could not be moved aside; changes are kept in memory only.");
            return;
        }
        // The damaged file has been renamed, so this creates an empty one with private permissions
        // before SQLite opens it.
        PrivateFiles::EnsureFile(file_);
        outcome = Open(stored);
    }
    if (outcome == Outcome::Open) {
        Load(std::move(stored));
        return;
    }
    Log::Error("Preference store " + file_.string() + " cannot be written right now (" + problem_ +
               "); changes are kept in memory and saved when it can be.");
    // The failure has just been logged, so failing saves stay quiet until one works and Report
    // says so.
    reported_ = true;
    if (ReadOnlyCopy(stored)) Load(std::move(stored));
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

// The message comes from the code rather than from db_, which is closed here. Callers read the
// code from db_ while building the argument, before that happens.
SqlitePreferenceStore::Outcome SqlitePreferenceStore::Fail(int code, const std::string& what) {
    problem_ = what + ": " + sqlite3_errstr(code);
    Close();
    return IsDamage(code) ? Outcome::Damaged : Outcome::Passing;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::Open(Values& stored) {
    Close();
    int code =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a handle even when opening fails; Fail closes it.
    if (code != SQLITE_OK) return Fail(code, "open");
    // Set before the schema runs, as those statements may already meet another process's lock.
    sqlite3_busy_timeout(db_, static_cast<int>(options_.lockWait.count()));
    if (options_.maxPages > 0) {
        const std::string limit = "PRAGMA max_page_count=" + std::to_string(options_.maxPages);
        sqlite3_exec(db_, limit.c_str(), nullptr, nullptr, nullptr);
    }
    code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(sqlite3_extended_errcode(db_), "set-up");
    if (!HasExpectedShape()) {
        problem_ = "its preferences table has another shape";
        Close();
        return Outcome::Damaged;
    }
    Statement check(db_, "PRAGMA quick_check;");
    if (!check.Ok()) return Fail(sqlite3_extended_errcode(db_), "check");
    code = check.Step();
    if (code != SQLITE_ROW) return Fail(sqlite3_extended_errcode(db_), "check");
    // quick_check answers with a single "ok" row, or with rows describing problems, so the first
    // row decides.
    if (ColumnText(check.Get(), 0) != "ok") return Fail(SQLITE_CORRUPT, "check");
    if (!ReadAll(db_, stored)) return Fail(sqlite3_extended_errcode(db_), "read");
    return Outcome::Open;
}

bool SqlitePreferenceStore::HasExpectedShape() {
    Statement columns(db_, "PRAGMA table_info(preferences);");
    std::string names;
    while (columns.Ok() && columns.Step() == SQLITE_ROW)
        names += ColumnText(columns.Get(), 1) + ",";
    // table_info lists the columns in table order with the name in column 1, so an extra, missing
    // or reordered column counts as another shape.
    return names == "key,kind,value,";
}

bool SqlitePreferenceStore::ReadAll(sqlite3* db, Values& stored) {
    Statement rows(db, "SELECT key, kind, value FROM preferences;");
    if (!rows.Ok()) return false;
    stored.clear();
    int code = SQLITE_ROW;
    while ((code = rows.Step()) == SQLITE_ROW) {
        const std::string key = ColumnText(rows.Get(), 0);
        if (ColumnText(rows.Get(), 1) == "int") {
            const sqlite3_int64 value = sqlite3_column_int64(rows.Get(), 2);
            // A number outside int, such as 3000000000, is skipped rather than cut down to a wrong
            // value.
            if (value >= INT_MIN && value <= INT_MAX) stored[key] = static_cast<int>(value);
        } else {
            stored[key] = ColumnText(rows.Get(), 2);
        }
    }
    // Any ending but SQLITE_DONE means the rows were cut short; `stored` may then hold some of
    // them, and callers must not use it.
    return code == SQLITE_DONE;
}

bool SqlitePreferenceStore::ReadOnlyCopy(Values& stored) {
    // A read-only folder or a lock may still let the values be read, if not written.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = FileUri(file_) + mode;
        const int code =
            sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        bool read = false;
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(db, static_cast<int>(options_.lockWait.count()));
            read = ReadAll(db, stored);
        }
        // Runs after a failed open too, since a handle may exist by then.
        sqlite3_close_v2(db);
        if (read) return true;
    }
    return false;
}

bool SqlitePreferenceStore::Persist(bool wipe, const Values& changes) {
    // Each save tries a closed store again. Damage found here is reported like any other failure;
    // only the constructor moves a file aside.
    if (!db_) {
        Values stored;
        const Outcome outcome = Open(stored);
        if (outcome != Outcome::Open) return Report(false);
        Merge(stored);
    }
    return Report(Write(wipe, changes));
}

bool SqlitePreferenceStore::Write(bool wipe, const Values& changes) {
    // IMMEDIATE takes the write lock at the start, so waiting for another process happens here and
    // not halfway through the changes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem_ = std::string("begin: ") + sqlite3_errmsg(db_);
        return false;
    }
    bool ok = true;
    // The wipe shares the transaction with the changes, so a failure later on brings the old rows
    // back.
    if (wipe)
        ok = sqlite3_exec(db_, "DELETE FROM preferences;", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto change = changes.begin(); ok && change != changes.end(); ++change) {
        Statement write(db_, kUpsert);
        ok = write.Ok();
        if (!ok) break;
        write.Bind(1, change->first);
        if (const auto* text = std::get_if<std::string>(&change->second)) {
            write.Bind(2, std::string_view("text"));
            write.Bind(3, *text);
        } else {
            write.Bind(2, std::string_view("int"));
            write.Bind(3, std::get<int>(change->second));
        }
        ok = write.Step() == SQLITE_DONE;
    }
    if (ok) ok = sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) return true;
    // Copied before the rollback, which replaces the connection's error message.
    problem_ = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    return false;
}

// Logs only when the state changes: three failed saves followed by a good one give one error line
// and one info line.
bool SqlitePreferenceStore::Report(bool saved) {
    if (!saved && !reported_) {
        Log::Error("Preferences could not be saved (" + problem_ +
                   "); they are kept in memory and saved when the store takes them again.");
        reported_ = true;
    } else if (saved && reported_) {
        Log::Info("Preferences saved again.");
        reported_ = false;
    }
    return saved;
}

bool SqlitePreferenceStore::SetAside() {
    Close();
    const std::string base = file_.string() + ".corrupt-" + Stamp();
    std::string target = base;
    std::error_code error;
    // If the stamped name is taken, by a file or by a leftover "-wal", the suffixes -2, -3 and so
    // on are tried, so an earlier copy is not overwritten.
    for (int n = 2; fs::exists(target, error) || fs::exists(target + "-wal", error); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(file_, target, error);
    if (error) {
        problem_ += "; moving it aside failed: " + error.message();
        return false;
    }
    // The journal goes along under the matching name: it may hold commits not yet in the main
    // file, and it must not be left beside the fresh store.
    for (const char* extra : {"-wal", "-shm"}) {
        const fs::path from = file_.string() + extra;
        std::error_code ignored;
        if (fs::exists(from, ignored)) fs::rename(from, target + extra, ignored);
    }
    Log::Error("Preference store " + file_.string() + " could not be read (" + problem_ +
               "); it was moved aside to " + target + " and a fresh store is used.");
    return true;
}

void SqlitePreferenceStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

} // namespace partida
