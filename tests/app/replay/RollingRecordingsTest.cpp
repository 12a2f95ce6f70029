/*
 * Writes five runs through the path that Next hands out and checks that the newest three remain,
 * with run-1 the latest and the folder holding exactly KEPT entries.
 */
#include "app/replay/RollingRecordings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "publisher/TempDir.h"

namespace cf {
namespace {

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RollingRecordings, KeepOnlyTheLastRunsNewestFirst) {
    const testing::TempDir dir;
    const std::filesystem::path folder = RollingRecordings::Folder(dir.Path() / "prefs.db");
    EXPECT_EQ(folder, dir.Path() / "replays");
    // The temporary stream closes at the end of each pass, so a run's text is on disk before Next
    // is asked for the following path.
    for (int run = 1; run <= 5; ++run) std::ofstream(RollingRecordings::Next(folder)) << "run " << run;

    EXPECT_EQ(TextOf(folder / "run-1.cfreplay"), "run 5");
    EXPECT_EQ(TextOf(folder / "run-2.cfreplay"), "run 4");
    EXPECT_EQ(TextOf(folder / "run-3.cfreplay"), "run 3");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
              RollingRecordings::KEPT);
}

}  // namespace
}  // namespace cf
