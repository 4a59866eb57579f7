/*
 * Plays known and unknown sounds through SDL_mixer and checks from the log that a missing sound is
 * reported once and does not disturb the rest.
 */
#include "backends/sdl/SdlMixerAudio.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace partida {
namespace {

// SDL_mixer is loaded by the first sound; the silent audio driver stands in for a device.
TEST(SdlMixerAudio, TheFirstSoundLoadsTheMixerAndAnUnknownSoundSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES));
    LogCapture capture(platform.Logs());
    {
        // The inner scope destroys the audio before the driver setting is removed and the log is
        // judged.
        SdlMixerAudio audio(std::string(PARTIDA_SOURCE_DIR) + "/resources/Sounds");
        audio.Play("tap");
        audio.Play("tap");
        EXPECT_EQ(capture.ProblemCount(), 0) << ::testing::PrintToString(capture.Texts());
        audio.Play("no_such_sound");
        audio.Play("no_such_sound");
        audio.Play("../escape");
    }
    ::unsetenv("SDL_AUDIODRIVER");
    // Five plays leave one problem: neither the repeated unknown name nor the path leading out of
    // the folder adds another.
    ASSERT_EQ(capture.ProblemCount(), 1) << ::testing::PrintToString(capture.Texts());
    EXPECT_TRUE(capture.Texts().back().starts_with("Sound no_such_sound could not be read"))
        << capture.Texts().back();
}

} // namespace
} // namespace partida
