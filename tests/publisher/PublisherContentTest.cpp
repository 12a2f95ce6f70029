/*
 * Loads publisher content from JSON and checks both the values read and the messages written to
 * the caller's list of problems. One test reads the file in the content folder, one reads the
 * fixture text from a temporary folder, and a parameterised test feeds in one faulty document at a
 * time. Load reports through the list instead of stopping the caller, so each test inspects that
 * list after the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "publisher/local/PublisherContent.h"
#include "PublisherFixture.h"
#include "TempDir.h"

namespace cf {
namespace {

TEST(PublisherContent, TheShippedFileHasNoProblems) {
    // Three steps up from this source file, through tests/publisher and tests, lead to the root
    // that holds the content folder. Moving this file to another depth breaks the path.
    const auto content = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
    std::vector<std::string> problems;
    const PublisherContent loaded = PublisherContent::Load((content / PublisherContent::FILE_NAME).string(), problems);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // at() throws when the key is absent, so a missing entry fails the test just as an empty one
    // does.
    EXPECT_FALSE(loaded.Config.at("QQ").empty());
    EXPECT_FALSE(loaded.Config.at("Email").empty());
    EXPECT_FALSE(loaded.Products.empty());
}

TEST(PublisherContent, ReadsEveryField) {
    testing::TempDir dir;
    std::vector<std::string> problems;
    const PublisherContent content = PublisherContent::Load(dir.Write("publisher.json", testing::PUBLISHER_JSON), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(content.Config.at("Email"), "help@example.cn");
    EXPECT_EQ(content.PrivacyPolicyUrl, "https://example.cn/privacy");
    // Stops the test here on a wrong count, because the next line indexes the first product.
    ASSERT_EQ(content.Products.size(), 1u);
    EXPECT_EQ(content.Products[0].PriceText, "¥6.00");
}

struct BadContentCase {
    const char* name;
    const char* text;     // nullptr: no file
    const char* problem;  // expected in one message, after the file's path
};

// Lets the test framework print a case by its name. It has to live in the namespace of
// BadContentCase to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const BadContentCase& c) { return out << c.name; }

class PublisherContentProblemTest : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(PublisherContentProblemTest, NamesTheFileAndTheField) {
    testing::TempDir dir;
    // With no text the path is only named and nothing is written, which gives Load a file that
    // doesn't exist.
    const std::string path = GetParam().text ? dir.Write("publisher.json", GetParam().text) : dir.File("publisher.json");
    std::vector<std::string> problems;
    PublisherContent::Load(path, problems);
    ASSERT_FALSE(problems.empty());
    bool found = false;
    for (const auto& problem : problems) {
        EXPECT_TRUE(problem.starts_with(path)) << problem;
        // One matching message is enough, since a document may have several problems, but the
        // check above holds for every message: it must start with the path.
        found = found || problem.find(GetParam().problem) != std::string::npos;
    }
    EXPECT_TRUE(found) << problems.front();
}

// The expected texts give the place of the fault as a path into the document, with list positions
// counted from zero. In RepeatedProduct the second "noads" is the fault, so the message points at
// /products/1/id.
INSTANTIATE_TEST_SUITE_P(
    Documents, PublisherContentProblemTest,
    ::testing::Values(
        BadContentCase{"Missing", nullptr, "can't open"},
        BadContentCase{"NotJson", "{\"config\": ", ":1:"},
        BadContentCase{"NotAnObject", "[]", "must be an object"},
        BadContentCase{"PlainHttp", R"({"privacyPolicyUrl": "http://example.cn"})", "/privacyPolicyUrl: must be an https:// address"},
        BadContentCase{"MissingField", R"({"config": {}})", "/products: is missing"},
        BadContentCase{"UnknownField", R"({"moreGameUrl": "https://example.cn"})", "/moreGameUrl: is not a known field"},
        BadContentCase{"ConfigNotText", R"({"config": {"QQ": 12345}})", "/config/QQ: must be a non-empty text"},
        BadContentCase{"ProductWithoutPrice", R"({"products": [{"id": "noads"}]})", "/products/0: must be an object"},
        BadContentCase{"RepeatedProduct",
                       R"({"products": [{"id": "noads", "price": "1"}, {"id": "noads", "price": "2"}]})",
                       "/products/1/id: repeats the product id \"noads\""}));

}  // namespace
}  // namespace cf
