#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ContentFixtures.h"
#include "app/ProgramRun.h"
#include "engine/ui/UiTestSupport.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using testing::ContentCopy;
using testing::ProgramRun;
using testing::RunProgram;

struct StartCase {
    std::string Name;
    std::vector<std::string> Arguments;
};

struct ContentCheckAtStart : ::testing::TestWithParam<StartCase> {};

// The window checks the content while it opens, the other runs before they start: either way a
// game on content with problems never starts, and says why.
TEST_P(ContentCheckAtStart, ContentWithAProblemIsRefusedWithItsReport) {
    const ContentCopy content;
    std::ofstream(content.Path() / "camera.json") << "{";
    const testing::TempDir dataHome;
    std::vector<std::string> arguments{"--content", content.Path().string()};
    arguments.insert(arguments.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const ProgramRun run = RunProgram(arguments, dataHome.Path());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cellfront can't start: the content has problems"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("camera.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("1 problem"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Runs, ContentCheckAtStart,
                         ::testing::Values(StartCase{"Window", {"--frames", "2"}},
                                           StartCase{"HeadlessGame", {"--headless", "--frames", "2"}},
                                           StartCase{"LoneBattle", {"--headless", "--battle-only", "--frames", "2"}}),
                         test::CaseName());

// The window waits for the check before it builds the game on the content.
TEST(ContentCheckAtStart, TheWindowPlaysSoundContent) {
    const testing::TempDir dataHome;
    const ProgramRun run = RunProgram({"--content", testing::ShippedContent().string(), "--frames", "2"}, dataHome.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("can't start"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace cf
