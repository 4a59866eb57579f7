/*
 * Runs CurlRemoteConfig against a small local HTTP server and checks where the settings come from:
 * the answer itself, the cache file of an earlier good fetch, or the defaults. FetchWith starts a
 * fetch and steps the platform one frame to receive the outcome. The tests in the fixture share a
 * temporary folder layout and half-second timeout, but each config object is fetched only once.
 * The last test also looks at the process itself to see when libcurl gets loaded.
 */
#include "engine/desktop/CurlRemoteConfig.h"

#include "engine/core/HeadlessPlatform.h"
#include "support/LocalHttpServer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace partida {
namespace {

namespace fs = std::filesystem;
using testing::LocalHttpServer;

class CurlRemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's cache file.
        dir = fs::temp_directory_path() /
              ("partida-remote-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Fetches once: the answer is due at the next frame, which waits for it in lockstep.
    std::optional<ConfigOrigin> FetchWith(CurlRemoteConfig& config) {
        std::optional<ConfigOrigin> origin;
        // The handler writes to a local of this function by reference, so a config is passed here
        // once and not fetched again later.
        config.SubscribeFetchCompleted([&](const RemoteConfig::Response& r) { origin = r.origin; });
        config.FetchAsync({}, {});
        EXPECT_FALSE(origin) << "never before the next frame";
        platform.StepFrames(1);
        return origin;
    }

    CurlRemoteConfig::Options Options(std::string url) {
        CurlRemoteConfig::Options options;
        options.url = std::move(url);
        options.cacheFile = dir / "remote-config.json";
        // Bounds the wait for the server that stays silent, so that case costs about half a
        // second.
        options.timeout = std::chrono::milliseconds(500);
        return options;
    }

    fs::path dir;
    HeadlessPlatform platform{
        HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources")};
};

TEST_F(CurlRemoteConfigTest, AGoodAnswerIsRemoteAndIsCached) {
    LocalHttpServer server(R"({"minAcceptedVersion": "1.5", "count": 3})");
    CurlRemoteConfig config(Options(server.Url()));
    EXPECT_EQ(FetchWith(config), ConfigOrigin::Remote);
    EXPECT_EQ(config.GetString("minAcceptedVersion", "0.0.0"), "1.5");
    // The answer holds count as the number 3, not as text, so the caller's fallback comes back.
    EXPECT_EQ(config.GetString("count", "none"), "none") << "only text settings";
    EXPECT_TRUE(fs::exists(dir / "remote-config.json"));
}

TEST_F(CurlRemoteConfigTest, FailedFetchesFallBackToTheCacheOrTheDefaults) {
    {
        // This server lives only for the block; what the failures below fall back to is the cache
        // file it leaves behind.
        LocalHttpServer server(R"({"minAcceptedVersion": "1.2.0"})");
        CurlRemoteConfig config(Options(server.Url()));
        ASSERT_EQ(FetchWith(config), ConfigOrigin::Remote);
    }
    struct Case {
        const char* what;
        std::string body;
        int status;
        bool silent;
    };
    // Each entry fails for one reason: the 503 body is valid JSON, so only the status counts, and
    // the padded one is well formed but has 70 * 1024 = 71680 characters of padding against a
    // limit of 65536 bytes.
    const std::vector<Case> failures = {
        {"malformed JSON", "{\"minAcceptedVersion\": ", 200, false},
        {"not an object", "[1, 2]", 200, false},
        {"error status", "{}", 503, false},
        {"over 64 KiB", "{\"pad\": \"" + std::string(70 * 1024, 'x') + "\"}", 200, false},
        {"no answer in time", "", 200, true},
    };
    for (const Case& failure : failures) {
        LocalHttpServer server(failure.body, failure.status, failure.silent);
        CurlRemoteConfig withCache(Options(server.Url()));
        EXPECT_EQ(FetchWith(withCache), ConfigOrigin::Cached) << failure.what;
        // Checked after each failure, this also shows that a failed fetch leaves the good cache
        // file as it was.
        EXPECT_EQ(withCache.GetString("minAcceptedVersion", "0.0.0"), "1.2.0") << failure.what;
    }
    fs::remove(dir / "remote-config.json");
    LocalHttpServer broken("nope");
    CurlRemoteConfig withoutCache(Options(broken.Url()));
    EXPECT_EQ(FetchWith(withoutCache), ConfigOrigin::Default);
    EXPECT_EQ(withoutCache.GetString("minAcceptedVersion", "0.0.0"), "0.0.0");
}

TEST_F(CurlRemoteConfigTest, NoAddressEndsWithTheDefaultsAndAClosedPortWithTheCache) {
    CurlRemoteConfig none(Options(""));
    EXPECT_EQ(FetchWith(none), ConfigOrigin::Default);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the fetch reads it.
    std::ofstream(dir / "remote-config.json") << R"({"minAcceptedVersion": "9.9"})";
    std::string closedUrl;
    {
        // Borrows an address that was in use a moment ago; once the server is destroyed nothing
        // answers there.
        LocalHttpServer gone("{}");
        closedUrl = gone.Url();
    }
    CurlRemoteConfig down(Options(closedUrl));
    EXPECT_EQ(FetchWith(down), ConfigOrigin::Cached);
    EXPECT_EQ(down.GetString("minAcceptedVersion", ""), "9.9");
}

bool HttpStackLoaded() {
    // Linux lists the files mapped into the process here, shared libraries included. If the list
    // cannot be opened the loop does not run and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libcurl") != std::string::npos) return true;
    }
    return false;
}

TEST_F(CurlRemoteConfigTest, OnlyAFetchWithAnAddressLoadsTheHttpStack) {
    // ctest runs each test in a process of its own; run with the others, an earlier fetch has
    // loaded it already and there is nothing left to see.
    if (HttpStackLoaded()) GTEST_SKIP() << "libcurl was loaded by an earlier test in this process";
    // The fetch without an address has to come first, because the second one brings the library
    // into the process.
    CurlRemoteConfig none(Options(""));
    EXPECT_EQ(FetchWith(none), ConfigOrigin::Default);
    EXPECT_FALSE(HttpStackLoaded()) << "no address, no libcurl";
    LocalHttpServer server(R"({"minAcceptedVersion": "1.0"})");
    CurlRemoteConfig remote(Options(server.Url()));
    EXPECT_EQ(FetchWith(remote), ConfigOrigin::Remote);
    EXPECT_TRUE(HttpStackLoaded());
}

} // namespace
} // namespace partida
