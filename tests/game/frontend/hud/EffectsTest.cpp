/*
 * Tests the god rays and the confetti by running a hand-stepped interface and reading tween
 * counts, image rotations and particle counts. The fixture builds the interface, lets it run for a
 * second and notes how many tweens are active, so a test can tell the rays' own loops from the
 * rest. That baseline has to be taken before a test switches the rays on.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/fixtures/HudFixture.h"
#include "game/frontend/hud/ConfettiParticles.h"
#include "game/frontend/hud/ConfettiVFX.h"
#include "game/frontend/hud/GodraysUI.h"

namespace cf {
namespace {

using testing::HudTest;

struct EffectsTest : HudTest {
    Hud hud = BuildHud();
    GodraysUI& godrays = hud.Godrays;
    // The tweens of the rest of the interface that never end (the prompt's pulse).
    std::size_t others = 0;

    void SetUp() override {
        RunFor(1.0);
        others = tweens.ActiveCount();
    }

    // Turn about z in degrees, 0 .. 360.
    static float Turn(const UiImage& image) {
        // The Euler angle comes back signed, so a turn past 180 degrees reads as negative: -90
        // becomes 270.
        const float degrees = glm::degrees(glm::eulerAngles(image.Owner().LocalRotation()).z);
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
};

TEST_F(EffectsTest, GodRaysTurnOnRealTimeWhileTheGameStandsStill) {
    time.SetTimeScale(0.0f);
    godrays.SetOwnerActive(true);
    RunFor(settings.Godrays.RaysDuration * 0.25);
    EXPECT_NEAR(Turn(godrays.Rays()), settings.Godrays.RaysEndRotation * 0.25f, 0.5f);
    // The running rays add two tweens to the baseline.
    EXPECT_EQ(tweens.ActiveCount(), others + 2);
}

TEST_F(EffectsTest, DisablingAndReenablingGodRaysLeavesExactlyOnePairOfLoops) {
    godrays.SetOwnerActive(true);
    RunFor(1.0);
    godrays.SetOwnerActive(false);
    Frame();
    EXPECT_EQ(tweens.ActiveCount(), others);
    EXPECT_FLOAT_EQ(Turn(godrays.Rays()), 0.0f);
    EXPECT_FLOAT_EQ(Turn(godrays.Shines()), 0.0f);
    // The first pass disables an owner that is already off, and the later passes switch off and on
    // with no frame between. A loop left behind by either would raise the count below.
    for (int i = 0; i < 3; ++i) {
        godrays.SetOwnerActive(false);
        godrays.SetOwnerActive(true);
    }
    RunFor(1.0);
    EXPECT_EQ(tweens.ActiveCount(), others + 2);
    // The turn restarted from zero, so one second gives the end rotation divided by the duration.
    EXPECT_NEAR(Turn(godrays.Rays()), settings.Godrays.RaysEndRotation / settings.Godrays.RaysDuration, 0.5f);
}

TEST_F(EffectsTest, ConfettiFliesFallsAndIsGoneAfterItsLifetime) {
    ConfettiParticles& particles = *hud.Confetti.Particle();
    hud.Confetti.Show();
    EXPECT_TRUE(hud.Confetti.OwnerActiveSelf());
    RunFor(ConfettiParticles::EMIT_SECONDS);
    EXPECT_EQ(particles.PieceCount(), static_cast<std::size_t>(settings.Confetti.Pieces));
    RunFor(settings.Confetti.Lifetime * 1.25 + ConfettiParticles::EMIT_SECONDS);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(EffectsTest, HidingConfettiClearsItAndAShowStartsAFreshBurst) {
    ConfettiParticles& particles = *hud.Confetti.Particle();
    hud.Confetti.Show();
    RunFor(1.0);
    hud.Confetti.Hide();
    EXPECT_FALSE(hud.Confetti.OwnerActiveSelf());
    EXPECT_FALSE(particles.IsPlaying());
    RunFor(1.0);
    EXPECT_EQ(particles.PieceCount(), 0u);  // a hidden effect does not move on
    hud.Confetti.Show();
    RunFor(ConfettiParticles::EMIT_SECONDS);
    EXPECT_EQ(particles.PieceCount(), static_cast<std::size_t>(settings.Confetti.Pieces));
}

}  // namespace
}  // namespace cf
