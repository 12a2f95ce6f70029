/*
 * Loads the game's sound files through the mixer and checks that they load without a log line and
 * last a fitting time.
 */
#include <string>

#include <SDL_mixer.h>

#include "AudioFixture.h"
#include "engine/core/Log.h"
#include "game/frontend/audio/AudioClipPath.h"

namespace cf {
namespace {

using SoundContent = test::AudioFixture;

std::string FileOf(std::string_view name) { return (test::SoundsFolder() / (std::string(name) + ".ogg")).string(); }

TEST_F(SoundContent, EveryEffectIsAShortSoundThatLoads) {
    LogCapture log;
    for (std::string_view name : AudioClipPath::EFFECTS) {
        const SoundClip& clip = mixer->LoadChunk(FileOf(name));
        ASSERT_FALSE(clip.Empty()) << name;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        // SDL_mixer converts a chunk to the device's format on loading, so the opened format gives
        // its length. At 44100 Hz, 2 channels and 16 bits this is 44100 * 2 * 2 = 176400 bytes per
        // second, and 88200 bytes last 0.5 seconds.
        const double bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        const double seconds = clip.Raw()->alen / bytesPerSecond;
        EXPECT_GT(seconds, 0.05) << name;
        EXPECT_LT(seconds, 3.0) << name << " is an effect, it should be short";
    }
    // The message is evaluated only on failure, when there is a first line to take.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(SoundContent, TheMusicIsALoopOfHalfAMinute) {
    LogCapture log;
    const MusicClip& music = mixer->LoadMusic(FileOf(AudioClipPath::bgm));
    ASSERT_FALSE(music.Empty());
    const double seconds = Mix_MusicDuration(music.Raw());
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace cf
