/*
 * Runs the whole program with an empty --prefs path and expects a failing exit and a message that
 * names the option.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProgramRun.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using testing::ProgramRun;
using testing::RunProgram;

TEST(PrefsOption, AnEmptyPathIsRefusedAndThePlayersSaveIsNotTouched) {
    testing::TempDir dataHome;
    const ProgramRun run = RunProgram({"--prefs", "", "--headless", "--levels", "1"}, dataHome.Path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--prefs"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("empty path"), std::string::npos) << run.output;
    // A fallback to the default save location would show here as a new cellfront folder.
    EXPECT_FALSE(std::filesystem::exists(dataHome.Path() / "cellfront")) << "the player's save folder was made";
}

}  // namespace
}  // namespace cf
