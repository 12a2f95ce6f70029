/*
 * Checks how a content file is opened for the loaders: parsing yields a document with its root and
 * a reader, or nothing plus a line in the caller's problem list. The reader keeps writing to that
 * list under the same file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/JsonContentReader.h"

namespace cf {
namespace {

// The opening every loader shares: what is reported, and whether there is a document to read.
TEST(JsonContentDocument, OpensOnlyAnObjectAndReportsWhyNotOnce) {
    // An empty problem list also means that a document is expected.
    struct Case {
        const char* Text;
        std::vector<std::string> Problems;
    };
    // The cut-off text is six characters long, so its end is reported at column 7.
    const Case cases[] = {
        {R"({"a": 1})", {}},
        {"[1, 2]", {"time.json: must be an object"}},
        {"7", {"time.json: must be an object"}},
        {"{\"a\": ", {"time.json:1:7: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        auto opened = JsonContentDocument::Parse(c.Text, "time.json", problems);
        EXPECT_EQ(opened.has_value(), c.Problems.empty()) << c.Text;
        EXPECT_EQ(problems, c.Problems) << c.Text;
    }
}

TEST(JsonContentDocument, ItsReaderReportsAgainstTheFileItOpened) {
    std::vector<std::string> problems;
    auto opened = JsonContentDocument::Parse(R"({"timeoutSeconds": "soon"})", "time.json", problems);
    ASSERT_TRUE(opened);
    double timeout = 0.0;
    // A failed read returns false and adds its problem; the document itself stays open.
    EXPECT_FALSE(opened->Reader.Read(opened->Root, "timeoutSeconds", timeout, JsonPointer()));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("time.json: /timeoutSeconds: ")) << problems[0];
}

TEST(JsonContentDocument, AFileThatCannotBeReadIsReportedByItsPath) {
    std::vector<std::string> problems;
    // The parent folder is absent too, so the open fails. Only the path prefix is compared,
    // leaving the wording of the reason free.
    const auto missing = std::filesystem::temp_directory_path() / "cellfront-no-such-dir" / "time.json";
    EXPECT_FALSE(JsonContentDocument::Open(missing, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with(missing.string() + ": ")) << problems[0];
}

}  // namespace
}  // namespace cf
