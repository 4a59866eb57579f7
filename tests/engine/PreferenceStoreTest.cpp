#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace partida {
namespace {

namespace fs = std::filesystem;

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
    void SetUp() override {
        if (GetParam()) {
            dir_ = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
            store_ = std::make_unique<SqlitePreferenceStore>(dir_ / "preferences.sqlite3");
        } else {
            store_ = std::make_unique<MemoryPreferenceStore>();
        }
    }
    void Reopen() {
        if (!GetParam()) return;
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
    EXPECT_TRUE(store_->SetString("odd key ' ; DROP TABLE preferences; --", "ok"));
    EXPECT_TRUE(store_->SetString("PlayerNames", std::string("Aw==|\0x", 7)));
    Reopen();

    EXPECT_EQ(store_->GetString("language"), "fr_FR");
    EXPECT_EQ(store_->GetInt("CarouselShown"), 1);
    EXPECT_EQ(store_->GetString("odd key ' ; DROP TABLE preferences; --"), "ok");
    EXPECT_EQ(store_->GetString("PlayerNames"), std::string("Aw==|\0x", 7));
    EXPECT_EQ(store_->GetInt("language", -1), -1) << "a text is not an integer";
    EXPECT_EQ(store_->GetString("CarouselShown", "none"), "none") << "an integer is not a text";

    EXPECT_TRUE(store_->SetInt("language", 3)); // a key may change kind
    EXPECT_EQ(store_->GetInt("language"), 3);

    EXPECT_TRUE(store_->DeleteAll());
    Reopen();
    EXPECT_FALSE(store_->HasKey("language"));
    EXPECT_FALSE(store_->HasKey("CarouselShown"));
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST(SqlitePreferenceStore, ACorruptFileIsMovedAsideAndAFreshStoreIsUsed) {
    HeadlessPlatform platform({});
    LogCapture capture(platform.Logs());
    const fs::path dir = FreshDir("corrupt");
    const fs::path file = dir / "preferences.sqlite3";
    {
        std::ofstream out(file, std::ios::binary);
        std::mt19937 bytes(7);
        for (int i = 0; i < 8192; ++i)
            out.put(static_cast<char>(bytes()));
    }
    SqlitePreferenceStore store(file);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.HasKey("language"));
    EXPECT_TRUE(store.SetString("language", "de_DE"));
    EXPECT_EQ(store.GetString("language"), "de_DE");

    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("moved aside"), std::string::npos);
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("preferences.sqlite3.corrupt-")) ++kept;
    }
    EXPECT_EQ(kept, 1) << "the damaged file is kept, not deleted";
}

TEST(SqlitePreferenceStore, AWriterKilledMidLoopLeavesOneOfItsValues) {
    const fs::path file = FreshDir("durability") / "preferences.sqlite3";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        SqlitePreferenceStore store(file);
        for (int value = 1;; ++value) {
            store.SetInt("counter", value);
            if (value == 50) (void)!::write(pipeFds[1], "x", 1);
        }
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    HeadlessPlatform platform({});
    LogCapture capture(platform.Logs());
    SqlitePreferenceStore reopened(file);
    ASSERT_TRUE(reopened.IsOpen());
    EXPECT_GE(reopened.GetInt("counter"), 50);
    EXPECT_EQ(capture.ProblemCount(), 0);
}

} // namespace
} // namespace partida
