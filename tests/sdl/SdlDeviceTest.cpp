#include "backends/sdl/SdlDevice.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

class SdlDeviceTest : public ::testing::Test {
  protected:
    HeadlessPlatform platform_{HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES)};
    LogCapture log_{platform_.Logs()};
};

TEST_F(SdlDeviceTest, LinksGoToTheSystemAsTheyAre) {
    std::vector<std::string> opened;
    int answer = 0;
    SdlDevice device("1.2.3", std::nullopt, [&](const char* url) {
        opened.emplace_back(url);
        return answer;
    });
    const std::string link = "mailto:help@partida.example?subject=Hola; $(touch x) 'y'";
    device.OpenUrl(link);
    ASSERT_EQ(opened, std::vector<std::string>{link}) << "no quoting, no shell";
    EXPECT_EQ(log_.ProblemCount(), 0);
    answer = -1;
    device.OpenUrl("market://details?id=org.partida.app");
    EXPECT_TRUE(log_.Contains("The link could not be opened: market://details?id=org.partida.app"));
    device.OpenUrl("");
    EXPECT_EQ(opened.size(), 2u) << "an empty link is not handed over";
    EXPECT_EQ(device.AppVersion(), "1.2.3");
    EXPECT_EQ(device.PackageIdentifier(), "org.partida.app");
}

TEST_F(SdlDeviceTest, SafeAreaIsTheWholeWindowUnlessGiven) {
    SdlDevice whole("1.0.0", std::nullopt, [](const char*) { return 0; });
    whole.SetWindowSize(900, 1600);
    EXPECT_EQ(whole.SafeArea(), (SafeAreaRect{0, 0, 900, 1600})) << "in drawable pixels";
    SdlDevice notched("1.0.0", SafeAreaRect{0, 0, 450, 760}, [](const char*) { return 0; });
    notched.SetWindowSize(900, 1600);
    EXPECT_EQ(notched.SafeArea(), (SafeAreaRect{0, 0, 450, 760}));

    EXPECT_EQ(whole.Orientation(), ScreenOrientation::Portrait);
    whole.SetWindowSize(1600, 900);
    EXPECT_EQ(whole.Orientation(), ScreenOrientation::LandscapeLeft);
    whole.SetWindowSize(450, 800);
    EXPECT_EQ(whole.Orientation(), ScreenOrientation::Portrait);
}

TEST_F(SdlDeviceTest, WithoutHapticsVibratingSaysSoOnce) {
    SdlDevice device("1.0.0", std::nullopt, [](const char*) { return 0; });
    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(log_.Count("This device cannot vibrate; vibrations are skipped"), 1);
    EXPECT_EQ(log_.ProblemCount(), 0);
}

} // namespace
} // namespace partida
