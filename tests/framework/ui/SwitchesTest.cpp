/*
 * Checks the sound and vibration singletons against a silent mixer and a rumble device that
 * records its calls. Both are reached through the engine services the fixture installs, and each
 * follows a reactive switch once Bind has connected it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Mixer.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "framework/ui/Audio.h"
#include "framework/ui/Vibrator.h"

namespace cf {
namespace {

// Haptics owns the device through a unique_ptr, so the recordings live in the fixture and the
// device just points to them.
struct RecordingRumble : IRumbleDevice {
    std::vector<int>* pulses;
    bool* stopped;
    RecordingRumble(std::vector<int>& p, bool& s) : pulses(&p), stopped(&s) {}
    void Rumble(float, int milliseconds) override { pulses->push_back(milliseconds); }
    void Stop() override { *stopped = true; }
};

struct SwitchFixture : ::testing::Test {
    Scene scene;
    std::vector<int> pulses;
    bool stopped = false;
    Haptics haptics{std::make_unique<RecordingRumble>(pulses, stopped)};
    std::unique_ptr<Mixer> mixer = Mixer::Open({.Silent = true});
    // Declared last, so the services are withdrawn before the mixer, haptics and scene they point
    // to are destroyed.
    ScopedEngineServices services{EngineServices{.scene = &scene, .mixer = mixer.get(), .haptics = &haptics}};
};

TEST_F(SwitchFixture, SingletonIsMadeOnceOnAnObjectNamedAfterItsType) {
    Vibrator& first = Vibrator::Instance();
    EXPECT_EQ(&Vibrator::Instance(), &first);
    EXPECT_EQ(&first.Owner(), scene.Find("VibratorSingleton"));
}

TEST_F(SwitchFixture, SoundSwitchSetsTheMixerParameterAtOnceAndOnChange) {
    ReactiveProperty<bool> sound(false);
    Audio::Instance().Bind(sound);
    // Bind applies the current value without waiting for a change: off sets the parameter to -80,
    // on sets it to 0.
    EXPECT_EQ(mixer->GetFloat("SoundVolume"), -80.0f);
    sound.SetValue(true);
    EXPECT_EQ(mixer->GetFloat("SoundVolume"), 0.0f);
}

TEST_F(SwitchFixture, UnboundVibratorAlwaysVibratesAndSwitchingOffStopsIt) {
    Vibrator::Vibrate(HapticPattern::HeavyImpact);
    EXPECT_FALSE(pulses.empty());

    ReactiveProperty<bool> vibro(true);
    Vibrator::Instance().Bind(vibro);
    vibro.SetValue(false);
    EXPECT_TRUE(stopped);
    // Drops the pulses recorded before switching off, so an empty list proves that the next call
    // added none.
    pulses.clear();
    Vibrator::Vibrate(HapticPattern::MediumImpact);
    EXPECT_TRUE(pulses.empty());
}

}  // namespace
}  // namespace cf
