/*
 * Checks how the pulses of a haptic pattern are sent over time, with a fake device that writes
 * down its calls. Play() sends the first pulse at once and Update() sends the later ones as they
 * come due. Haptics owns the device, but the record belongs to the fixture, so tests can read it
 * after each step.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"

namespace cf {
namespace {

struct Call {
    float Strength;  // negative for Stop()
    int Milliseconds;
    friend bool operator==(const Call&, const Call&) = default;
};

class RecordingRumble final : public IRumbleDevice {
public:
    explicit RecordingRumble(std::vector<Call>& calls) : _calls(calls) {}
    void Rumble(float strength, int milliseconds) override { _calls.push_back({strength, milliseconds}); }
    void Stop() override { _calls.push_back({-1.0f, 0}); }

private:
    std::vector<Call>& _calls;
};

class HapticsTest : public ::testing::Test {
protected:
    // Must stay above `_haptics`: the device keeps a reference to this vector, which has to be
    // built first and destroyed last.
    std::vector<Call> _calls;
    Haptics _haptics{std::make_unique<RecordingRumble>(_calls)};
};

TEST_F(HapticsTest, PulsesFireWhenTheirTimeComes) {
    auto pulses = Haptics::PulsesOf(HapticPattern::Failure);
    ASSERT_EQ(pulses.size(), 3u);
    _haptics.Play(HapticPattern::Failure);
    EXPECT_EQ(_calls.size(), 1u) << "the first pulse at once";
    // Just short of the second pulse's start, so nothing new may be sent.
    _haptics.Update(pulses[1].Start - 0.01);
    EXPECT_EQ(_calls.size(), 1u);
    _haptics.Update(0.5);  // a long frame: every pulse that is due, none twice
    EXPECT_EQ(_calls.size(), 3u);
    _haptics.Update(1.0);
    EXPECT_EQ(_calls.size(), 3u);
    EXPECT_EQ(_calls[2], (Call{pulses[2].Strength, pulses[2].Milliseconds}));
}

TEST_F(HapticsTest, ANewPatternReplacesThePlayingOne) {
    _haptics.Play(HapticPattern::Success);
    _haptics.Play(HapticPattern::HeavyImpact);
    _haptics.Update(1.0);
    auto heavy = Haptics::PulsesOf(HapticPattern::HeavyImpact)[0];
    // One call for each pattern's first pulse; switching patterns sends no Stop() in between.
    EXPECT_EQ(_calls.size(), 2u) << "the success pattern's second pulse never fires";
    EXPECT_EQ(_calls.back(), (Call{heavy.Strength, heavy.Milliseconds}));
}

TEST_F(HapticsTest, StopCutsThePatternShort) {
    _haptics.Play(HapticPattern::Warning);
    _haptics.Stop();
    _haptics.Update(1.0);
    // The first pulse and the stop itself. The pattern has more pulses, which the update would
    // have sent without the stop.
    EXPECT_EQ(_calls.size(), 2u);
    EXPECT_EQ(_calls.back().Strength, -1.0f);
}

TEST(Haptics, ImpactsGrowStrongerAndEveryPatternHasPulses) {
    auto strength = [](HapticPattern p) { return Haptics::PulsesOf(p)[0].Strength; };
    EXPECT_LT(strength(HapticPattern::LightImpact), strength(HapticPattern::MediumImpact));
    EXPECT_LT(strength(HapticPattern::MediumImpact), strength(HapticPattern::HeavyImpact));
    // The tests above rely on this: replacing or stopping a pattern proves something only if
    // pulses were still to come.
    for (auto p : {HapticPattern::Success, HapticPattern::Warning, HapticPattern::Failure})
        EXPECT_GT(Haptics::PulsesOf(p).size(), 1u);
}

TEST(Haptics, WithoutADeviceEverythingIsANoOp) {
    Haptics none(nullptr);
    EXPECT_FALSE(none.IsAvailable());
    none.Play(HapticPattern::HeavyImpact);
    none.Update(1.0);
    none.Stop();
}

}  // namespace
}  // namespace cf
