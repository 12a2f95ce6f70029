#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/flow/EnemyCustomerExtensions.h"

namespace cf {
namespace {

struct SplitCase {
    std::string text;
    std::optional<std::vector<float>> expected;  // none: the list counts as absent
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << '"' << c.text << '"'; }

class SplitFloatsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFloatsTest, ParsesTheWholeListOrNothing) {
    EXPECT_EQ(EnemyCustomerExtensions::SplitFloats(GetParam().text), GetParam().expected);
}

const std::optional<std::vector<float>> ABSENT = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Lists, SplitFloatsTest,
    ::testing::Values(
        // The default spare list: indexes 0 to 6 get 1, index 7 (and later, by the last element) 0.
        SplitCase{"1,1,1,1,1,1,1,0", std::vector<float>{1, 1, 1, 1, 1, 1, 1, 0}},
        SplitCase{"0.5", std::vector<float>{0.5f}},
        SplitCase{" 0.25 ,\t1 ", std::vector<float>{0.25f, 1}},
        // "," always separates; it is never a decimal comma.
        SplitCase{"0,5", std::vector<float>{0, 5}},
        SplitCase{".5,2.,1.5e-1", std::vector<float>{0.5f, 2, 0.15f}},
        SplitCase{"+0.5,-0.5", std::vector<float>{0.5f, -0.5f}},
        // A number and a word: the whole list is invalid, not just its second element.
        SplitCase{"0.2,word", ABSENT},
        SplitCase{"", ABSENT},
        SplitCase{" ", ABSENT},
        SplitCase{"1,,0", ABSENT},
        SplitCase{"1,", ABSENT},
        SplitCase{"0;5", ABSENT},
        SplitCase{"1 2", ABSENT},
        SplitCase{"0,5a", ABSENT},
        SplitCase{"+-1", ABSENT},
        SplitCase{"--1", ABSENT},
        SplitCase{"++1", ABSENT},
        SplitCase{"inf", ABSENT},
        SplitCase{"nan", ABSENT},
        SplitCase{"0x10", ABSENT},
        SplitCase{"1e40", ABSENT}));

}  // namespace
}  // namespace cf
