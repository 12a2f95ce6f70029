/*
 * Checks how a text of skin and level pairs becomes a map from skin to level, and what a broken
 * text does. Parse tells a broken text, which gives no result, from a valid one that yields no
 * pairs. A constructed sequence holds an empty map in both cases, so lookups then find no level.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "game/flow/SkinLevelPurposesSequence.h"

namespace cf {
namespace {

struct SequenceCase {
    std::string text;
    std::optional<std::map<int, int>> expected;  // none: the text breaks the syntax
};

std::ostream& operator<<(std::ostream& out, const SequenceCase& c) { return out << '"' << c.text << '"'; }

class SkinSequenceParseTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SkinSequenceParseTest, BuildsTheMapOrFailsAsAWhole) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(SkinLevelPurposesSequence::Parse(c.text), c.expected);
    // A broken text leaves the sequence empty, so every skin falls back to its own default.
    EXPECT_EQ(SkinLevelPurposesSequence(c.text).Purposes(), c.expected.value_or(std::map<int, int>{}));
}

const std::optional<std::map<int, int>> BROKEN = std::nullopt;

// A repeated skin breaks the whole text instead of the later pair winning. The last text starts
// with 2^32 + 1, which would wrap to 1 in 32 bits, so it has to be refused rather than cut down.
INSTANTIATE_TEST_SUITE_P(
    Texts, SkinSequenceParseTest,
    ::testing::Values(
        SequenceCase{"1:2,2:6,4:10,5:14,3:24", std::map<int, int>{{1, 2}, {2, 6}, {4, 10}, {5, 14}, {3, 24}}},
        // Entries that are not exactly two numbers are skipped, but must still be numbers.
        SequenceCase{"1:2,7,3:24", std::map<int, int>{{1, 2}, {3, 24}}},
        SequenceCase{"1:2,7:1:3", std::map<int, int>{{1, 2}}},
        SequenceCase{"7", std::map<int, int>{}},
        SequenceCase{" 1 : 2 ,+3:-4", std::map<int, int>{{1, 2}, {3, -4}}},
        SequenceCase{"1:2,1:6", BROKEN},
        SequenceCase{"1:2,x:3", BROKEN},
        SequenceCase{"1:2,x", BROKEN},
        SequenceCase{"1:2,7:x:3", BROKEN},
        SequenceCase{"1:2.5", BROKEN},
        SequenceCase{"1:2,", BROKEN},
        SequenceCase{"", BROKEN},
        SequenceCase{"1:+-2", BROKEN},
        SequenceCase{"4294967297:1", BROKEN}));

TEST(SkinLevelPurposesSequence, AnUnnamedSkinHasNoLevel) {
    const SkinLevelPurposesSequence sequence("1:2,7,3:24");
    EXPECT_EQ(sequence.GetLevelForSkin(1), 2);
    EXPECT_EQ(sequence.GetLevelForSkin(3), 24);
    EXPECT_EQ(sequence.GetLevelForSkin(7), SkinLevelPurposesSequence::NO_LEVEL);
    // The repeated skin empties the whole sequence, so even its first pair is lost.
    EXPECT_EQ(SkinLevelPurposesSequence("1:2,1:6").GetLevelForSkin(1), -1);
}

}  // namespace
}  // namespace cf
