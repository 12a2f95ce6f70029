/*
 * Plays generated tones through Mixer and compares its answers with SDL_mixer's global state, such
 * as channel volumes, paused flags and the open count of the device. The fixture owns the mixer
 * and a temporary directory for the sound files, and lets go of the mixer before SDL shuts down.
 * Tests that count messages place their LogCapture with care: before Open when the opening warning
 * is part of the count, after it otherwise. Clips are held by reference and compared by address,
 * so the mixer has to keep them in place while it lives.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Mixer.h"

namespace cf {
namespace {

// A level in decibels and the SDL_mixer volume expected for it, where 128 is full volume.
struct DecibelCase {
    float Decibels;
    int Volume;
};

class DecibelMapping : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(DecibelMapping, GivesTheMixerVolume) {
    EXPECT_EQ(DecibelsToMixVolume(GetParam().Decibels), GetParam().Volume) << GetParam().Decibels << " dB";
}

// The expected volumes fit 128 * 10^(dB / 20), rounded and held within 0 to 128. For -20 dB that
// is 128 * 0.1 = 12.8, so 13; for -40 dB it is 1.28, so 1. Levels above 0 dB stay at 128, and NaN
// has to give silence, since converting it to an integer has no defined result.
INSTANTIATE_TEST_SUITE_P(Mixer, DecibelMapping,
                         ::testing::Values(DecibelCase{0.0f, 128}, DecibelCase{-6.0206f, 64},
                                           DecibelCase{-20.0f, 13}, DecibelCase{-40.0f, 1},
                                           DecibelCase{-79.9f, 0}, DecibelCase{-80.0f, 0},
                                           DecibelCase{-200.0f, 0}, DecibelCase{15.0f, 128},
                                           DecibelCase{20.0f, 128},
                                           DecibelCase{std::numeric_limits<float>::quiet_NaN(), 0}));

// A short mono 16-bit tone, so tests have a real sound without shipping one.
void WriteTone(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Values go out in the host's byte order, which fits WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 bytes a
    // sample. A tone of 0.2 seconds has 4410 samples, so 8820 data bytes and a size of 8856.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, which must agree with the rate and the 2-byte frame written next: 22050 *
    // 2 = 44100.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The inner cast to a signed type is needed because the sine goes negative, and converting a
    // negative floating-point value straight to an unsigned type is undefined. The step of 0.06
    // radians gives a tone of about 210 Hz.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

class MixerTest : public test::SdlTest {
protected:
    // Members are destroyed only after TearDown, so without this reset the mixer would still hold
    // its audio when the base class takes SDL down.
    void TearDown() override {
        _mixer.reset();
        test::SdlTest::TearDown();
    }
    std::unique_ptr<Mixer> _mixer;
    test::TempDir _dir;
};

TEST_F(MixerTest, ExposedParametersDriveTheVolumes) {
    _mixer = Mixer::Open();
    ASSERT_FALSE(_mixer->IsSilent()) << "the dummy audio driver opens";
    EXPECT_EQ(_mixer->GetFloat("SoundVolume"), 0.0f);
    EXPECT_TRUE(_mixer->SetFloat("SoundVolume", -80.0f));
    EXPECT_EQ(_mixer->GetFloat("SoundVolume"), -80.0f);
    EXPECT_EQ(_mixer->SoundMixVolume(), 0);
    // Passing -1 asks SDL_mixer for the volume without changing it, here and in Mix_Volume below.
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    // The parameter and the music volume multiply: -6.0206 dB halves 128 to 64, and 0.5 halves
    // that to 32.
    EXPECT_TRUE(_mixer->SetFloat("MusicVolume", -6.0206f));
    _mixer->SetMusicVolume(0.5f);
    EXPECT_EQ(_mixer->MusicMixVolume(), 32);
    EXPECT_EQ(_mixer->SoundMixVolume(), 0) << "music has its own parameter";
}

TEST_F(MixerTest, UnknownParameterIsReportedOnce) {
    _mixer = Mixer::Open({.Silent = true});
    LogCapture log;
    EXPECT_FALSE(_mixer->SetFloat("MasterVolume", 0.0f));
    EXPECT_FALSE(_mixer->SetFloat("MasterVolume", -10.0f));
    EXPECT_EQ(_mixer->GetFloat("MasterVolume"), std::nullopt);
    // Two failed sets and one failed get of the same name leave a single line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("MasterVolume"));
}

TEST_F(MixerTest, NoDeviceGivesOneWarningAndASilentMixer) {
    WriteTone(_dir.File("tone.wav"), 0.2);
    LogCapture log;
    // A device that can't be opened still yields a usable mixer: plays return -1, while parameters
    // are stored and read back as set, even 20 dB, which is above the point where the volume stops
    // rising.
    _mixer = Mixer::Open({.Device = "no such device"});
    EXPECT_TRUE(_mixer->IsSilent());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no such device"));

    const SoundClip& clip = _mixer->LoadChunk(_dir.File("tone.wav"));
    EXPECT_EQ(_mixer->PlayOneShot(clip), -1);
    _mixer->PlayMusic(_mixer->LoadMusic(_dir.File("tone.wav")));
    EXPECT_FALSE(_mixer->IsMusicPlaying());
    EXPECT_TRUE(_mixer->SetFloat("SoundVolume", 20.0f));
    EXPECT_EQ(_mixer->GetFloat("SoundVolume"), 20.0f);
    EXPECT_EQ(log.Lines().size(), 1u) << "a readable file is no news on a silent run";
}

TEST_F(MixerTest, MissingSoundIsReportedOnceAndPlaysSilent) {
    for (bool silent : {false, true}) {
        // The old mixer must go first. In a plain assignment Open would run while the old one
        // still held the device, and the new mixer would come up silent for the wrong reason.
        _mixer.reset();
        _mixer = Mixer::Open({.Silent = silent});
        LogCapture log;
        std::string path = _dir.File("missing.wav");
        const SoundClip& first = _mixer->LoadChunk(path);
        const SoundClip& second = _mixer->LoadChunk(path);
        // The failed load is remembered, so the second call returns the same empty clip and logs
        // nothing more. The two lines counted below are one for the wav and one for the ogg.
        EXPECT_EQ(&first, &second);
        EXPECT_TRUE(first.Empty());
        EXPECT_EQ(_mixer->PlayOneShot(first), -1);
        EXPECT_TRUE(_mixer->LoadMusic(_dir.File("missing.ogg")).Empty());
        ASSERT_EQ(log.Lines().size(), 2u) << "silent=" << silent;
        EXPECT_NE(log.Lines()[0].find(path), std::string::npos);
    }
}

TEST_F(MixerTest, UndecodableSoundIsReportedOnce) {
    _mixer = Mixer::Open();
    std::string path = _dir.File("garbage.wav");
    std::ofstream(path) << "not a sound";
    LogCapture log;
    EXPECT_TRUE(_mixer->LoadChunk(path).Empty());
    EXPECT_TRUE(_mixer->LoadChunk(path).Empty());
    EXPECT_TRUE(_mixer->LoadMusic(path).Empty());
    // Chunks and music are remembered apart: the repeated chunk load adds one line in total, and
    // loading the same path as music adds its own.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find(path), std::string::npos);
    EXPECT_NE(log.Lines()[1].find(path), std::string::npos);
}

TEST_F(MixerTest, SoundsPlayOnChannelsUntilStopped) {
    _mixer = Mixer::Open();
    // Two seconds is long enough for the one-shot to be still playing when the checks below look
    // at its channel.
    WriteTone(_dir.File("tone.wav"), 2.0);
    const SoundClip& clip = _mixer->LoadChunk(_dir.File("tone.wav"));
    ASSERT_FALSE(clip.Empty());
    int a = _mixer->PlayOneShot(clip, 0.5f);
    int b = _mixer->Play(clip, true);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(_mixer->ClipOn(a), &clip);
    EXPECT_EQ(Mix_Volume(a, -1), 64);

    _mixer->Stop(a);
    EXPECT_FALSE(_mixer->IsPlaying(a));
    EXPECT_EQ(_mixer->ClipOn(a), nullptr);
    // The first channel is already stopped, so this shows that stopping by clip finds the looped
    // play on the other one.
    _mixer->StopClip(clip);
    EXPECT_FALSE(_mixer->IsPlaying(b));
}

TEST_F(MixerTest, ThePoolGrowsUpToItsLimit) {
    _mixer = Mixer::Open({.Channels = 2, .MaxChannels = 10});
    WriteTone(_dir.File("tone.wav"), 2.0);
    const SoundClip& clip = _mixer->LoadChunk(_dir.File("tone.wav"));
    std::vector<int> channels;
    // Looped plays never free their channel, so the pool has to grow from 2 to 10. The tenth play
    // gets channel 9, and the last two find no room and return -1.
    for (int i = 0; i < 12; ++i) channels.push_back(_mixer->Play(clip, true));
    EXPECT_EQ(_mixer->ChannelCount(), 10);
    EXPECT_EQ(channels[9], 9);
    EXPECT_EQ(channels[10], -1);
    EXPECT_EQ(channels[11], -1);
}

TEST_F(MixerTest, PauseHoldsSoundsAndMusic) {
    _mixer = Mixer::Open();
    WriteTone(_dir.File("tone.wav"), 2.0);
    const SoundClip& clip = _mixer->LoadChunk(_dir.File("tone.wav"));
    const MusicClip& music = _mixer->LoadMusic(_dir.File("tone.wav"));
    ASSERT_FALSE(music.Empty());
    _mixer->PlayMusic(music);
    EXPECT_TRUE(_mixer->IsMusicPlaying());
    _mixer->PauseAll();
    // Pausing in SDL_mixer touches the channels active at that moment, so a sound started
    // afterwards has to be held separately or it would be heard during the pause.
    int channel = _mixer->PlayOneShot(clip);
    EXPECT_TRUE(Mix_Paused(channel)) << "started while paused, held too";
    EXPECT_TRUE(Mix_PausedMusic());
    _mixer->ResumeAll();
    EXPECT_FALSE(Mix_Paused(channel));
    EXPECT_FALSE(Mix_PausedMusic());
    _mixer->StopMusic();
    EXPECT_FALSE(_mixer->IsMusicPlaying());
}

TEST_F(MixerTest, ASecondMixerIsSilentWhileTheFirstHasTheDevice) {
    _mixer = Mixer::Open();
    ASSERT_FALSE(_mixer->IsSilent());
    LogCapture log;
    auto second = Mixer::Open();
    EXPECT_TRUE(second->IsSilent());
    EXPECT_EQ(log.Lines().size(), 1u);
    second.reset();
    EXPECT_FALSE(_mixer->IsSilent());
    // Mix_QuerySpec returns how often the device has been opened. Exactly 1 means that the second
    // mixer neither added an opening nor closed the first one's when it was destroyed.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 1) << "the first keeps the device";
}

}  // namespace
}  // namespace cf
