/*
 * Gives the language parser small XML documents and compares the entries it reads, or the reason
 * it refuses them. Readable documents go through Parse, and the map must match in content and
 * order. Faulty ones go through TryParse for the exact error text, then through Parse, which must
 * give nothing. One fault costs the whole table, so no half-read map comes out.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/frontend/localization/XMLLanguageParser.h"

namespace cf {
namespace {

using Entries = std::vector<LanguageMap::Entry>;

struct ReadCase {
    // Ends the gtest name of the case, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* Name;
    const char* Xml;
    Entries Expected;
};

class TableIsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TableIsRead, IntoEntriesInDocumentOrder) {
    const std::optional<LanguageMap> map = XMLLanguageParser().Parse(GetParam().Xml);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->Entries(), GetParam().Expected);
}

// In the nested case the inner elements vanish and their text is joined in place, so "st" and
// "art" become "start". In the CDATA case a tag stays as literal text while the entities after it
// are decoded. An empty root still gives a map, one without entries.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableIsRead,
    ::testing::Values(
        ReadCase{"AnyElementName",
                 "<Language><Text key=\"a\">A</Text><Item key=\"b\">B</Item><x key=\"c\">C</x></Language>",
                 {{"a", "A"}, {"b", "B"}, {"c", "C"}}},
        ReadCase{"NestedTextIsConcatenated",
                 "<Language><Text key=\"a\">Tap <b>here</b> to <i>st<u>art</u></i>!</Text></Language>",
                 {{"a", "Tap here to start!"}}},
        ReadCase{"CdataEscapesAndUnicode",
                 "<Language><Text key=\"a\"><![CDATA[<b>]]> &amp; &#x4E2D;&lt;</Text><T key=\"b\">细胞前线</T></Language>",
                 {{"a", "<b> & 中<"}, {"b", "细胞前线"}}},
        ReadCase{"EmptyEntryHasEmptyText", "<Language><Text key=\"a\"/><Text key=\"b\"></Text></Language>",
                 {{"a", ""}, {"b", ""}}},
        ReadCase{"DeclarationCommentsAndStrayTextAreSkipped",
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- top -->\n<Language>\n  stray\n  <!-- c -->\n"
                 "  <Text key=\"a\">A</Text>\n</Language>\n",
                 {{"a", "A"}}},
        ReadCase{"FormatPlaceholdersStayText", "<Language><Text key=\"a\">第{0}关解锁</Text></Language>",
                 {{"a", "第{0}关解锁"}}},
        ReadCase{"EmptyTable", "<Language/>", {}}),
    [](const auto& param) { return std::string(param.param.Name); });

struct RejectCase {
    const char* Name;
    const char* Xml;
    const char* Error;  // the whole reason given
};

class TableIsRejected : public ::testing::TestWithParam<RejectCase> {};

TEST_P(TableIsRejected, WholeWithAReasonThatSaysWhere) {
    const LanguageParseResult result = XMLLanguageParser().TryParse(GetParam().Xml);
    EXPECT_FALSE(result.Map.has_value());
    EXPECT_EQ(result.Error, GetParam().Error);
    EXPECT_FALSE(XMLLanguageParser().Parse(GetParam().Xml).has_value());
}

// Columns count from 1. In the unclosed entry the opening tag fills columns 1 to 14, the A is 15
// and the end tag's slash is 17, so the error points at 18, where the wrong name starts.
// "key=value" has nine characters, and column 10 lies just past them.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableIsRejected,
    ::testing::Values(
        RejectCase{"EmptyText", "", "line 1, column 1: malformed XML: No document element found"},
        RejectCase{"UnclosedEntry", "<Language>\n<Text key=\"a\">A</Language>",
                   "line 2, column 18: malformed XML: Start-end tags mismatch"},
        RejectCase{"NotXml", "key=value", "line 1, column 10: malformed XML: No document element found"},
        RejectCase{"OtherRoot", "<Strings><Text key=\"a\">A</Text></Strings>",
                   "line 1: the root element must be <Language>, not <Strings>"},
        RejectCase{"SecondRoot", "<Language/><Language/>", "more than one root element"},
        RejectCase{"EntryWithoutKey", "<Language>\n<Text key=\"a\">A</Text>\n<Text name=\"b\">B</Text>\n</Language>",
                   "line 3: the entry <Text> has no \"key\" attribute"},
        RejectCase{"RepeatedKey",
                   "<Language>\n<Text key=\"a\">A</Text>\n<Text key=\"b\">B</Text>\n<Other key=\"a\">A2</Other>\n</Language>",
                   "line 4: the key \"a\" occurs twice (first on line 2)"}),
    [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace cf
