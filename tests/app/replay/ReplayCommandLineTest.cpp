#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ProgramRun.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using ::testing::HasSubstr;

using testing::ProgramRun;
using testing::RunProgram;

std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program end to end: a scripted window run, the greedy bot playing along, recorded beside the
// save and to --record, then replayed headless without either; the event logs are the same bytes.
// A file changed by one byte is refused.
TEST(ReplayCommandLine, AScriptedWindowRunReplaysHeadlessWithTheSameEventLog) {
    const testing::TempDir dir;
    const std::filesystem::path script = dir.Path() / "script.txt";
    // Taps and drags across the map while the bot plays, and presses a key.
    std::ofstream(script) << "wait 0.5\ntap 270 700\nwait 0.3\ndrag 200 650 330 420 0.4\nwait 0.5\nkey M\n";
    const std::filesystem::path recording = dir.Path() / "run.cfreplay";
    const ProgramRun recorded =
        RunProgram({"--record", recording.string(), "--script", script.string(), "--bot", "greedy", "--level", "1",
                    "--frames", "150", "--lang", "en",
                    "--event-log", (dir.Path() / "recorded.jsonl").string()},
                   dir.Path());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    EXPECT_EQ(TextOf(recording), TextOf(dir.Path() / "cellfront" / "replays" / "run-1.cfreplay"))
        << "the rolling recording beside the save differs from --record's";

    const ProgramRun replayed = RunProgram(
        {"--headless", "--replay", recording.string(), "--event-log", (dir.Path() / "replayed.jsonl").string()}, dir.Path());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string log = TextOf(dir.Path() / "recorded.jsonl");
    EXPECT_THAT(log, HasSubstr("\"player_order\""));
    EXPECT_EQ(TextOf(dir.Path() / "replayed.jsonl"), log);

    std::string bytes = TextOf(recording);
    bytes[bytes.size() / 2] ^= 0x01;
    std::ofstream(dir.Path() / "tampered.cfreplay", std::ios::binary) << bytes;
    const ProgramRun tampered = RunProgram({"--headless", "--replay", (dir.Path() / "tampered.cfreplay").string()}, dir.Path());
    EXPECT_EQ(tampered.exitCode, 1) << tampered.output;
    EXPECT_THAT(tampered.output, HasSubstr("tampered.cfreplay: block"));
}

TEST(ReplayCommandLine, RefusesChoicesTheRecordingMakesOrCantHold) {
    const testing::TempDir dir;
    // A file far larger than any recording, without the disk it would take.
    const std::filesystem::path huge = dir.Path() / "huge.cfreplay";
    std::ofstream(huge).put('C');
    std::filesystem::resize_file(huge, 600ull * 1024 * 1024);
    struct Case {
        std::vector<std::string> Args;
        const char* Message;
    };
    const std::vector<Case> cases{
        {{"--headless", "--record", "x.cfreplay"}, "--headless excludes --record"},
        {{"--replay", "x.cfreplay", "--bot", "greedy"}, "--bot excludes --replay"},
        {{"--replay", "x.cfreplay", "--seed", "3"}, "--seed excludes --replay"},
        {{"--replay", "x.cfreplay", "--lang", "zh"}, "--lang excludes --replay"},
        {{"--headless", "--replay", (dir.Path() / "missing.cfreplay").string()}, "missing.cfreplay: can't be read"},
        {{"--headless", "--replay", huge.string()}, "huge.cfreplay: 629145600 bytes is more than the 536870912"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        const ProgramRun run = RunProgram(c.Args, dir.Path());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_THAT(run.output, HasSubstr(c.Message));
    }
}

}  // namespace
}  // namespace cf
