/*
 * Checks EaseValue in two ways: against a table of expected values within 1e-5, and exactly at the
 * ends of the range. The second test walks the enum by number and also feeds in times outside 0 to
 * 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

namespace cf {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values from the published formulas (overshoot and amplitude 1.70158, elastic
// period 0.3, Flash with 1.70158 flashes).
const std::vector<EaseCase> EASE_CASES = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.8f, 1.0464506f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::OutBounce, 0.95f, 0.9845313f},
    {Ease::OutElastic, 0.1f, 1.8461398f},
    {Ease::OutElastic, 0.25f, 0.7008444f},
    {Ease::OutElastic, 0.5f, 0.9783663f},
    {Ease::Flash, 0.25f, 0.425395f},
    {Ease::Flash, 0.5f, 0.85079f},
    {Ease::Flash, 0.8f, 0.638736f},
    {Ease::Flash, 1.0f, 0.29842f},
};

TEST(Ease, ValuesAtChosenTimes) {
    for (const EaseCase& c : EASE_CASES) {
        // The message names the curve by its enum number, since one loop serves the whole table.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at t = " << c.t;
    }
}

TEST(Ease, EveryCurveButFlashStartsAndEndsExactlyAndClampsItsInput) {
    // Counts up to Flash, so an enumerator added after it would not be tested here.
    for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << i;
        EXPECT_EQ(EaseValue(ease, -3.0f), 0.0f) << i;
        // Flash does not finish at 1: the table above expects 0.29842 at t = 1. Its start is still
        // checked before this line.
        if (ease == Ease::Flash) continue;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << i;
        EXPECT_EQ(EaseValue(ease, 7.0f), 1.0f) << i;
    }
}

}  // namespace
}  // namespace cf
