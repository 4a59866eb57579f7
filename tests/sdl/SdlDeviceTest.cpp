/*
 * Exercises the device services: opening links, the safe area and orientation, and vibration.
 * Links are tested first with an opener that records what it is given, then with real child
 * processes running small scripts. An outcome is reported in two steps: the opener calls its done
 * callback, and the caller's callback runs when the frame loop next steps, so the cases step a
 * frame before reading a result. Log contents are checked through a capture shared by the fixture.
 */
#include "backends/sdl/SdlDevice.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"
#include "engine/frame/FrameLoop.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace partida {
namespace {

class SdlDeviceTest : public ::testing::Test {
  protected:
    HeadlessPlatform platform_{HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES)};
    // Declared after the platform because it is built from the platform's log, and members are
    // initialised in order of declaration.
    LogCapture log_{platform_.Logs()};
};

TEST_F(SdlDeviceTest, LinksGoToTheSystemAsTheyAreAndTheirOutcomeComesAtTheNextFrame) {
    std::vector<std::string> opened;
    // The opener captures this by reference, so changing it later changes the answer of the same
    // device.
    bool answer = true;
    SdlDevice device("1.2.3", std::nullopt,
                     [&](const std::string& url, const LinkLauncher::Done& done) {
                         opened.push_back(url);
                         // Answers inside the OpenUrl call itself, which is how the check below
                         // can tell that the outcome is held back until the frame.
                         done(answer);
                     });
    std::vector<bool> outcomes;
    auto record = [&](bool ok) { outcomes.push_back(ok); };
    // Carries spaces, quotes and a command substitution, which a shell would alter.
    const std::string link = "mailto:help@partida.example?subject=Hola; $(touch x) 'y'";
    device.OpenUrl(link, record);
    ASSERT_EQ(opened, std::vector<std::string>{link}) << "no quoting, no shell";
    EXPECT_TRUE(outcomes.empty()) << "told on the main thread at a frame, not from the opener";
    platform_.Frames().Step(FrameLoop::kFixedFrameSeconds);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(log_.ProblemCount(), 0);

    answer = false;
    device.OpenUrl("market://details?id=org.partida.app", record);
    platform_.Frames().Step(FrameLoop::kFixedFrameSeconds);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log_.Contains("The link could not be opened: market://details?id=org.partida.app"));
    // In turn: empty, a command-line option, no colon, an empty scheme, and a scheme that starts
    // with a digit. The caller still gets a false outcome at the next frame.
    for (const char* notALink : {"", "--help", "no scheme", ":x", "1x:y"}) {
        device.OpenUrl(notALink, record);
        platform_.Frames().Step(FrameLoop::kFixedFrameSeconds);
        EXPECT_FALSE(outcomes.back()) << notALink;
    }
    EXPECT_EQ(opened.size(), 2u) << "what does not start with a scheme is not handed over";
    EXPECT_EQ(device.AppVersion(), "1.2.3");
    EXPECT_EQ(device.PackageIdentifier(), "org.partida.app");
}

// A stand-in for the desktop's opener: a script that talks a lot and exits as told.
class FakeOpener {
  public:
    explicit FakeOpener(int status) {
        // The process id and the status keep the two openers, and test processes running side by
        // side, from sharing files.
        path_ = std::filesystem::temp_directory_path() /
                ("partida-opener-" + std::to_string(::getpid()) + "-" + std::to_string(status));
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing when it is run.
        std::ofstream(path_) << "#!/bin/sh\n"
                             << "echo \"opener chatter on stdout $1\"\n"
                             << "echo \"opener chatter on stderr $1\" >&2\n"
                             << "echo \"$1\" > \"$0.link\"\n"
                             << "exit " << status << "\n";
        // The script needs the execute permission to be started directly as a program.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    ~FakeOpener() {
        std::filesystem::remove(path_);
        std::filesystem::remove(path_.string() + ".link");
    }
    std::string Path() const { return path_.string(); }
    std::string Received() const {
        // The script writes its first argument to its own path plus ".link"; only the first line
        // is read back.
        std::ifstream in(path_.string() + ".link");
        std::string line;
        std::getline(in, line);
        return line;
    }

  private:
    std::filesystem::path path_;
};

// Everything written to this process's stderr while it lives.
class StderrCapture {
  public:
    // Redirects at the level of the file descriptor, so output of child processes that inherit
    // stderr is caught as well. The duplicate of descriptor 2 is kept for restoring it. Flushing
    // first sends text already buffered to the old target.
    StderrCapture() : file_(std::tmpfile()), saved_(::dup(2)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    // Ends the capture as well as reading it: stderr is put back first, and later output is not
    // collected.
    std::string Text() {
        Restore();
        // The duplicated descriptor shares its offset with the file, which stands at the end after
        // writing.
        std::rewind(file_);
        std::string text;
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            text += static_cast<char>(c);
        return text;
    }

  private:
    void Restore() {
        // Both Text and the destructor call this; the -1 set below makes the second call do
        // nothing.
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

TEST_F(SdlDeviceTest, TheOpenerRunsWithoutAShellItsOutputGoesNowhereAndItsStatusIsTheOutcome) {
    struct Case {
        const char* program;
        int status;
        bool opened;
    };
    const FakeOpener works(0);
    const FakeOpener fails(3);
    // An opener that exits with a status other than zero and one that does not exist must both be
    // reported as false.
    const Case cases[] = {
        {"works", 0, true},
        {"fails", 3, false},
        {"missing", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string program = std::string(c.program) == "works"   ? works.Path()
                                    : std::string(c.program) == "fails" ? fails.Path()
                                                                        : "/nonexistent/opener";
        // Declared before the device, whose opener refers to it, so that it is destroyed after the
        // device.
        LinkLauncher launcher(program);
        SdlDevice device("1.0.0", std::nullopt,
                         [&](const std::string& url, LinkLauncher::Done done) {
                             launcher.Open(url, std::move(done));
                         });
        std::optional<bool> outcome;
        // Starts before the link is opened, so that a child process would inherit the redirected
        // stderr.
        StderrCapture capture;
        const std::string link = "market://details?id=org.partida.app&x=$(id)";
        device.OpenUrl(link, [&](bool opened) { outcome = opened; });
        // A frame in lockstep waits for the opener's answer, bounded.
        platform_.Frames().Step(FrameLoop::kFixedFrameSeconds);
        const std::string printed = capture.Text();
        // Fatal, because the next check dereferences the optional.
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, c.opened);
        EXPECT_EQ(printed.find("opener chatter"), std::string::npos) << printed;
        // With no program to run, there is no script to have recorded a link.
        if (std::string(c.program) != "missing") {
            EXPECT_EQ((c.status == 0 ? works : fails).Received(), link) << "one argument, as is";
        }
    }
}

TEST_F(SdlDeviceTest, SafeAreaIsTheWholeWindowUnlessGiven) {
    // The opener plays no part here; it only completes the constructor's arguments.
    const auto opener = [](const std::string&, const LinkLauncher::Done& done) { done(true); };
    SdlDevice whole("1.0.0", std::nullopt, opener);
    whole.SetWindowSize(900, 1600);
    EXPECT_EQ(whole.SafeArea(), (SafeAreaRect{0, 0, 900, 1600})) << "in drawable pixels";
    SdlDevice notched("1.0.0", SafeAreaRect{0, 0, 450, 760}, opener);
    // A given safe area is returned unchanged, not stretched to the new window size.
    notched.SetWindowSize(900, 1600);
    EXPECT_EQ(notched.SafeArea(), (SafeAreaRect{0, 0, 450, 760}));

    // Orientation follows the window's proportions: taller than wide is portrait, and a wide
    // window is reported as landscape left.
    EXPECT_EQ(whole.Orientation(), ScreenOrientation::Portrait);
    whole.SetWindowSize(1600, 900);
    EXPECT_EQ(whole.Orientation(), ScreenOrientation::LandscapeLeft);
    whole.SetWindowSize(450, 800);
    EXPECT_EQ(whole.Orientation(), ScreenOrientation::Portrait);
}

TEST_F(SdlDeviceTest, WithoutHapticsVibratingSaysSoOnce) {
    SdlDevice device("1.0.0", std::nullopt,
                     [](const std::string&, const LinkLauncher::Done& done) { done(true); });
    device.Vibrate();
    device.Vibrate();
    EXPECT_EQ(log_.Count("This device cannot vibrate; vibrations are skipped"), 1);
    // The notice about vibration is logged at a level that does not count as a problem.
    EXPECT_EQ(log_.ProblemCount(), 0);
}

} // namespace
} // namespace partida
