/*
 * Feeds markup strings to the rich text parser and compares the result with the expected lines,
 * each a list of text runs with an optional colour. A table of cases drives one parameterised
 * test, and a separate test covers the conversion to plain text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace cf {
namespace {

struct MarkupCase {
    std::string Name;
    std::string Markup;
    std::vector<RichTextLine> Expected;
};

constexpr Color ORANGE = Color::FromHex(0xDB4C12);

class RichTextMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextMarkup, Parses) { EXPECT_EQ(RichText::Parse(GetParam().Markup), GetParam().Expected); }

// Closing a nested colour brings back the outer one, and a colour carries on over a line break.
// Unknown or broken opening tags stay as text, but a close with nothing open is dropped, so
// "<color=red>x</color>" gives "<color=red>x". Empty input still gives one line, without runs.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextMarkup,
    ::testing::Values(
        MarkupCase{"plain", "hello", {{{"hello", std::nullopt}}}},
        MarkupCase{"empty", "", {{}}},
        MarkupCase{"instruction",
                   "选中军队<color=#DB4C12>拖向</color>攻击目标<br>占领所有地盘",
                   {{{"选中军队", std::nullopt}, {"拖向", ORANGE}, {"攻击目标", std::nullopt}},
                    {{"占领所有地盘", std::nullopt}}}},
        MarkupCase{"line feed", "a\nb", {{{"a", std::nullopt}}, {{"b", std::nullopt}}}},
        MarkupCase{"alpha", "<color=#FF000080>x</color>", {{{"x", Color::FromHex(0xFF0000, 0x80)}}}},
        MarkupCase{"nested", "<color=#DB4C12>a<color=#FFFFFF>b</color>c</color>",
                   {{{"a", ORANGE}, {"b", Color::FromHex(0xFFFFFF)}, {"c", ORANGE}}}},
        MarkupCase{"colour over a break", "<color=#DB4C12>a<br>b</color>", {{{"a", ORANGE}}, {{"b", ORANGE}}}},
        MarkupCase{"stray close", "a</color>b", {{{"ab", std::nullopt}}}},
        MarkupCase{"bad colour stays text", "<color=red>x</color>", {{{"<color=red>x", std::nullopt}}}},
        MarkupCase{"unclosed tag stays text", "a<color=#DB4C12", {{{"a<color=#DB4C12", std::nullopt}}}},
        MarkupCase{"other tags stay text", "<b>x</b>", {{{"<b>x</b>", std::nullopt}}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& param) {
        // GoogleTest accepts only letters, digits and underscores here, so "line feed" becomes
        // "line_feed". Names must still differ after this replacement.
        std::string name = param.param.Name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(RichText, PlainTextDropsTheMarkup) {
    EXPECT_EQ(RichText::PlainText("继续发起攻击<br>占领所有地盘"), "继续发起攻击\n占领所有地盘");
}

}  // namespace
}  // namespace cf
