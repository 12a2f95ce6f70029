/*
 * Checks how EnemyRandom turns raw draws into chances, ranges and picks. ScriptedRandom hands out
 * the listed draws in order, so boundary values can be hit exactly. The number of draws used is
 * checked as well, because one draw more or less would shift the results that follow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ScriptedRandom.h"
#include "game/ai/EnemyRandom.h"

namespace cf {
namespace {

struct ChanceCase {
    float Probability;
    float Draw;
    bool Passes;
};

class PassProbabilityTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(PassProbabilityTest, PassesWhenTheChanceIsAtLeastTheDraw) {
    ScriptedRandom source;
    source.Script({GetParam().Draw});
    EnemyRandom random(source);
    EXPECT_EQ(random.PassProbability(GetParam().Probability), GetParam().Passes);
    // One draw is used even when the chance is 0 or 1 and the answer is already certain.
    EXPECT_EQ(source.Drawn(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, PassProbabilityTest,
    ::testing::Values(ChanceCase{0.0f, 0.0f, false},   // a draw of 0 counts as the smallest positive float
                      ChanceCase{0.0f, 1.0f, false},
                      ChanceCase{1.0f, 1.0f, true},     // 1 always passes
                      ChanceCase{1.0f, 0.0f, true},
                      ChanceCase{0.5f, 0.5f, true},     // equal passes
                      ChanceCase{0.5f, 0.50001f, false},
                      ChanceCase{-0.3f, 0.0f, false},   // clamped to 0
                      ChanceCase{1.7f, 1.0f, true},     // clamped to 1
                      ChanceCase{std::numeric_limits<float>::denorm_min(), 0.0f, true}));

TEST(EnemyRandomTest, RangeTakesBothEnds) {
    ScriptedRandom source;
    source.Script({0.0f, 1.0f, 0.25f});
    EnemyRandom random(source);
    // The last argument scales the result: a draw of 0 gives 2 * 0.5 = 1, and a draw of 1 gives 4
    // * 0.5 = 2. Without it, 0.25 gives 2 + 0.25 * 2 = 2.5.
    EXPECT_FLOAT_EQ(random.Range({2.0f, 4.0f}, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(random.Range({2.0f, 4.0f}, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(random.Range(2.0f, 4.0f), 2.5f);
}

TEST(EnemyRandomTest, PickGoesToTheSmallestDrawAndTheEarlierOfEquals) {
    ScriptedRandom source;
    EnemyRandom random(source);
    source.Script({0.7f, 0.2f, 0.9f});
    EXPECT_EQ(random.PickIndex(3), 1u);
    source.Script({0.4f, 0.3f, 0.3f});
    EXPECT_EQ(random.PickIndex(3), 1u);
    EXPECT_EQ(source.Drawn(), 6u);  // one draw per candidate

    // With no candidates there is no index to return, and no draw is used.
    EXPECT_FALSE(random.PickIndex(0));
    EXPECT_EQ(source.Drawn(), 6u);
}

}  // namespace
}  // namespace cf
