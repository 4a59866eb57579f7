/*
 * Checks the in-memory and SQLite preference stores, through their common interface where both
 * must agree and directly where the file on disk matters. The contract test runs once per store;
 * the SQLite tests then damage the file, lock it, overfill it, read its permissions and kill a
 * process that is writing to it. What reached the disk is proved by opening a second store on the
 * same file once the first is gone. Where log lines are counted, the LogCapture is set up before
 * the store under test opens, so that lines written during opening are included.
 */
#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/desktop/SqlitePreferenceStore.h"
#include "engine/prefs/MemoryPreferenceStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace partida {
namespace {

namespace fs = std::filesystem;

// The process id keeps parallel runs of the test program apart, and the removal clears what an
// earlier process with the same id left. Two tests of one run need different names, because a
// second call with the same name empties the first one's folder.
fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("partida-prefs-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Both stores must behave alike; the SQLite one is reopened to prove values survive.
class PreferenceContract : public ::testing::TestWithParam<bool> {
  protected:
    // For a parameterised test the name contains a slash, as in
    // "KeepsTextsAndIntegersApart/Sqlite", so the folder is nested one level deeper and relies on
    // FreshDir creating the parents as well.
    void SetUp() override {
        if (GetParam()) {
            dir_ = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
            store_ = std::make_unique<SqlitePreferenceStore>(dir_ / "preferences.sqlite3");
        } else {
            store_ = std::make_unique<MemoryPreferenceStore>();
        }
    }
    // The memory store has no file to come back from, so it stays as it is and the checks after
    // this call read the same object.
    void Reopen() {
        if (!GetParam()) return;
        // The old store must be gone before the new one is built. A plain assignment would
        // construct the new store first, with two stores open on one file for a moment.
        store_.reset();
        store_ = std::make_unique<SqlitePreferenceStore>(dir_ / "preferences.sqlite3");
    }
    fs::path dir_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceContract, KeepsTextsAndIntegersApart) {
    EXPECT_FALSE(store_->HasKey("language"));
    EXPECT_EQ(store_->GetString("language"), "");
    EXPECT_EQ(store_->GetInt("CarouselShown", 7), 7);

    EXPECT_TRUE(store_->SetString("language", "fr_FR"));
    EXPECT_TRUE(store_->SetInt("CarouselShown", 1));
    // A key is data, not SQL: pasted into a statement, its quote would end the literal and the
    // rest would run as a command.
    EXPECT_TRUE(store_->SetString("odd key ' ; DROP TABLE preferences; --", "ok"));
    // The explicit length of 7 counts the NUL in the middle. Without it the string would end at
    // the NUL, after 5 characters, and the test would no longer show that embedded NULs survive.
    EXPECT_TRUE(store_->SetString("PlayerNames", std::string("Aw==|\0x", 7)));
    Reopen();

    EXPECT_EQ(store_->GetString("language"), "fr_FR");
    EXPECT_EQ(store_->GetInt("CarouselShown"), 1);
    EXPECT_EQ(store_->GetString("odd key ' ; DROP TABLE preferences; --"), "ok");
    EXPECT_EQ(store_->GetString("PlayerNames"), std::string("Aw==|\0x", 7));
    // Reading a key as the other kind gives the caller's default; nothing is converted.
    EXPECT_EQ(store_->GetInt("language", -1), -1) << "a text is not an integer";
    EXPECT_EQ(store_->GetString("CarouselShown", "none"), "none") << "an integer is not a text";

    EXPECT_TRUE(store_->SetInt("language", 3)); // a key may change kind
    EXPECT_EQ(store_->GetInt("language"), 3);

    // Reopening after the deletion shows that it reached the file and did not merely empty what
    // the store holds in memory.
    EXPECT_TRUE(store_->DeleteAll());
    Reopen();
    EXPECT_FALSE(store_->HasKey("language"));
    EXPECT_FALSE(store_->HasKey("CarouselShown"));
}

// The returned word becomes the end of the test's name, where GoogleTest accepts letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

// SQLite's "-wal" and "-shm" companions are left out, so one damaged store counts once even if
// they were moved along with it.
std::vector<std::string> SetAside(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("preferences.sqlite3.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            names.push_back(name);
    }
    return names;
}

// sqlite3_open creates a file that is not there, which the "table of another shape" case needs. A
// failed ASSERT leaves this helper but not the test that called it.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// Only what SQLite itself finds damaged, or a table of another shape, is set aside; each time
// under a new name, and the log says where it went.
TEST(SqlitePreferenceStore, ADamagedFileIsSetAsideUnderANewNameEachTime) {
    HeadlessPlatform platform({});
    LogCapture capture(platform.Logs());
    const fs::path dir = FreshDir("damaged");
    const fs::path file = dir / "preferences.sqlite3";
    // The generator is built anew with a fixed seed on each call, so both noise cases write the
    // same 8192 bytes. Truncating replaces the working store that the case before left in the
    // file.
    auto writeNoise = [&] {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        std::mt19937 bytes(7);
        for (int i = 0; i < 8192; ++i)
            out.put(static_cast<char>(bytes()));
    };
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    // The cases share one folder and run in this order. The second noise case follows the first
    // closely, so a new name taken from the clock in whole seconds could collide with the earlier
    // one.
    const Case cases[] = {
        {"random bytes", writeNoise},
        {"random bytes again, in the same second", writeNoise},
        {"a table of another shape",
         [&] {
             fs::remove(file);
             RunSql(file, "CREATE TABLE preferences(name TEXT, data BLOB);");
         }},
    };
    std::size_t expected = 0;
    for (const Case& c : cases) {
        // The damage is done while no store is open, since the one from the previous round ended
        // with its loop body. Clearing the log afterwards limits the single expected line to this
        // round's opening and first write.
        c.damage();
        capture.Clear();
        SqlitePreferenceStore store(file);
        ASSERT_TRUE(store.IsOpen()) << c.what;
        EXPECT_FALSE(store.HasKey("language")) << c.what;
        EXPECT_TRUE(store.SetString("language", "de_DE")) << c.what;
        const auto names = SetAside(dir);
        // The folder is not emptied between rounds, so the count must go 1, 2, 3; a reused name
        // would leave it one short.
        EXPECT_EQ(names.size(), ++expected) << c.what << ": nothing earlier is overwritten";
        const auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find("moved aside to "), std::string::npos) << lines[0].text;
        // The space after the name makes the match end where the name ends, so a name that is
        // merely the beginning of a longer one does not count.
        bool named = false;
        for (const std::string& name : names)
            named |= lines[0].text.find(name + " ") != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": " << lines[0].text;
    }
}

// A lock held by another program is a passing problem: nothing is set aside, reads go on,
// writes are held in memory and kept once the lock is gone.
TEST(SqlitePreferenceStore, ALockHeldElsewhereHoldsTheChangesUntilItIsGone) {
    HeadlessPlatform platform({});
    LogCapture capture(platform.Logs());
    const fs::path dir = FreshDir("locked");
    const fs::path file = dir / "preferences.sqlite3";
    const SqlitePreferenceStore::Options quick{std::chrono::milliseconds(20), 0};
    {
        // The inner scope closes this store before the other connection asks for its lock.
        SqlitePreferenceStore store(file, quick);
        ASSERT_TRUE(store.SetString("PlayerNames", "AwMC|AnaBo"));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In exclusive locking mode SQLite keeps its file locks after a transaction ends, and BEGIN
    // EXCLUSIVE takes them at once instead of waiting for the first read or write.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    auto store = std::make_unique<SqlitePreferenceStore>(file, quick);
    EXPECT_EQ(store->GetString("PlayerNames"), "AwMC|AnaBo") << "read despite the lock";
    // False here means "not on disk yet", not "lost": the value can be read back at once and waits
    // for a successful Retry.
    EXPECT_FALSE(store->SetString("language", "fr_FR"));
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetString("language"), "fr_FR") << "held in memory";
    EXPECT_FALSE(store->Retry());
    EXPECT_TRUE(SetAside(dir).empty());

    // The commit alone would not free the file, because of the exclusive locking mode; closing the
    // connection does. Both must therefore come before the Retry that is expected to succeed.
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Retry());
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    SqlitePreferenceStore reopened(file, quick);
    EXPECT_EQ(reopened.GetString("language"), "fr_FR");
    EXPECT_EQ(reopened.GetString("PlayerNames"), "AwMC|AnaBo");
    EXPECT_TRUE(SetAside(dir).empty());
    // The failed write and the failed Retry both met the same lock, yet together with the opening
    // they may add up to one problem line.
    EXPECT_EQ(capture.ProblemCount(), 1) << "said once, not at every write";
}

// A disk that fills up: values that belong together are kept together or not at all, and the
// store of before is intact on the next launch.
TEST(SqlitePreferenceStore, AFullDiskKeepsTheStoreOfBeforeWhole) {
    HeadlessPlatform platform({});
    const fs::path dir = FreshDir("full");
    const fs::path file = dir / "preferences.sqlite3";
    const SqlitePreferenceStore::Options small{std::chrono::milliseconds(20), 8};
    {
        SqlitePreferenceStore store(file, small);
        ASSERT_TRUE(store.SetAll({{"PlayerNames", "AwMC|AnaBo"}, {"PlayerAvatarsIdx", "AQ=="}}));
        // These 65536 characters do not fit in a store opened with the small options, while the
        // short pair saved before them does.
        const std::string many(64 * 1024, 'x');
        EXPECT_FALSE(store.SetAll({{"PlayerNames", many}, {"PlayerAvatarsIdx", "AQAAAAAB"}}));
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_EQ(store.GetString("PlayerNames"), many) << "the game plays on from memory";
    }
    SqlitePreferenceStore reopened(file, small);
    // The second avatar value was short and could have fitted alone. Finding "AQ==" again shows
    // that the failed SetAll wrote neither of its two values.
    EXPECT_EQ(reopened.GetString("PlayerNames"), "AwMC|AnaBo");
    EXPECT_EQ(reopened.GetString("PlayerAvatarsIdx"), "AQ==");
    EXPECT_TRUE(SetAside(dir).empty());
}

TEST(SqlitePreferenceStore, TheDataFolderAndItsFilesAreTheUsersAlone) {
    // FreshDir creates the parent folder only, so "partida" is left for the store to create with
    // its own permissions.
    const fs::path dir = FreshDir("private") / "partida";
    // With this mask, the usual modes would come out as 0755 for a folder and 0644 for a file, so
    // 0700 and 0600 must come from the store. The mask belongs to the whole process and is
    // therefore put back.
    const mode_t previous = ::umask(022);
    {
        SqlitePreferenceStore store(dir / "preferences.sqlite3");
        store.SetString("language", "en_US");
    }
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat(dir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((dir / "preferences.sqlite3").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SqlitePreferenceStore, AWriterKilledMidLoopLeavesOneOfItsValues) {
    const fs::path file = FreshDir("durability") / "preferences.sqlite3";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child stays in this loop until it is killed, so it neither reaches the parent's checks
    // nor closes its store in an orderly way.
    if (child == 0) {
        ::close(pipeFds[0]);
        SqlitePreferenceStore store(file);
        for (int value = 1;; ++value) {
            store.SetInt("counter", value);
            // The byte goes out after the write of 50 has returned, and the loop carries on, so
            // the kill can land at any point of a later write.
            if (value == 50) (void)!::write(pipeFds[1], "x", 1);
        }
    }
    ::close(pipeFds[1]);
    // The parent has closed its own writing end, so a child that dies early makes this read return
    // 0 instead of blocking for good.
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    // The child has been waited for by now, so its hold on the file has ended before the store is
    // opened again.
    HeadlessPlatform platform({});
    LogCapture capture(platform.Logs());
    SqlitePreferenceStore reopened(file);
    ASSERT_TRUE(reopened.IsOpen());
    // The child may have saved more values between its signal and the kill, so 50 is a lower bound
    // and not the exact result.
    EXPECT_GE(reopened.GetInt("counter"), 50);
    EXPECT_EQ(capture.ProblemCount(), 0);
}

} // namespace
} // namespace partida
