/*
 * Records a game run in a window on SDL's dummy driver, replays the file and compares the two
 * event logs line by line. Record lets the bot play and writes the files; ReplaySetup::Open then
 * gives back either a recording or the reason it can't be played, and the recording's header and
 * last frame set up the runtime for ReplayedGame. Each game lives in a scope of its own, so that
 * it is gone before its log is read. The second test checks that other content and another version
 * are refused, each named.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"
#include "app/replay/ContentHash.h"
#include "app/replay/ReplayFormat.h"
#include "app/window/RecordedGame.h"
#include "app/window/ReplayedGame.h"
#include "app/window/ReplaySetup.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "framework/storage/IStorageProperty.h"
#include "publisher/TempDir.h"

namespace cf {
namespace {

using ::testing::HasSubstr;

// Given both to the runtime and to RecordedGame, so the recording names the seed the run really
// had.
constexpr std::uint64_t SEED = 7;
constexpr int RECORDED_FRAMES = 60 * 9;  // the loading screen, the bot's first orders on level 1, the enemy's answer
constexpr int CRASH_FRAME = 60 * 5;      // where the run's file is copied, as a crash would leave it

// Binary mode keeps the bytes of a recording as they are. A file that can't be opened gives an
// empty string.
std::string TextOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Looks for the text of the field as the log writes it, without spaces. The closing quote keeps a
// longer event name with the same beginning from being counted.
std::size_t Count(const std::vector<std::string>& lines, const std::string& event) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("\"event\":\"" + event + "\"") != std::string::npos;
    }));
}

class ReplayRun : public ::testing::Test {
protected:
    // SDL reads these when it starts, so they must be set before a runtime is created. The last
    // argument, 0, leaves a value already in the environment alone, so a run can be watched on a
    // real driver.
    ReplayRun() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
    }

    // Used for recording and replaying alike; only the log's path differs. The choices that belong
    // to the recording, such as level, bot and language, are added in Record and not here, so a
    // replay can't get them from its settings.
    WindowGameSettings Settings(const std::filesystem::path& eventLog) const {
        WindowGameSettings settings;
        settings.ContentDir = testing::ShippedContent();
        settings.Publisher.ContentDir = settings.ContentDir.string();
        settings.Publisher.PurchasesPath = (dir.Path() / "store.json").string();
        settings.EventLogPath = eventLog;
        return settings;
    }

    // A person's run in a window, played by the greedy bot through the pointer, with a key press
    // and a resize of the window from outside; the trusted time's server refuses at once. The
    // first file is copied to `crashCopy` (when given) after CRASH_FRAME, while the run goes on.
    void Record(const std::vector<std::filesystem::path>& files, int frames = RECORDED_FRAMES,
                const std::filesystem::path& crashCopy = {}) {
        RuntimeOptions options;
        options.Seed = SEED;
        options.Platform.Audio = false;
        options.Platform.Haptics = false;
        auto runtime = Runtime::Create(options);
        ASSERT_NE(runtime, nullptr);
        // The run to record must be a window's; under a headless platform the comparison of window
        // and headless would show nothing.
        ASSERT_FALSE(runtime->GetPlatform().IsHeadless());
        // The replay is handed no store, so these 4321 coins can reach it only through the
        // recording.
        PrefsStore prefs = PrefsStore::InMemory();
        prefs.SetInt(StorageKeyOf("Coins"), 4321);
        WindowGameSettings settings = Settings(recordedLog);
        settings.LevelIndex = 1;
        settings.Bot = "greedy";
        settings.Lang = Language::English;
        // The failed request is part of the run too: the first test wants its network_time line in
        // the log, and the replay must give the same one.
        settings.Time.TimeServerUrl = "https://127.0.0.1:1/";
        settings.Time.TimeoutSeconds = 0.5;
        // Declared last, so it is destroyed first, while the runtime and the store it was given
        // still exist. That also closes the run: the file is expected to be finished once Record
        // returns.
        RecordedGame game(*runtime, content.Content, prefs, settings, SEED, files, ContentHash::Of(settings.ContentDir));
        // Counts from 1, as the frames of the recording do. Input is injected before the step that
        // should see it. A run of 10 frames ends before the key, the resize and the crash copy.
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame == 200) runtime->GetPlatform().Events().InjectKey("M");
            if (frame == 300) runtime->GetPlatform().Events().Inject(InputEvent::Resize({520, 940}));
            runtime->StepOnce();
            // The game is still alive here, so the copy has no end block and holds only what was
            // written by frame 300.
            if (frame == CRASH_FRAME && !crashCopy.empty()) std::filesystem::copy_file(files.front(), crashCopy);
        }
    }

    // The event log of `file` replayed headless to its end, written to `log`.
    void ReplayHeadless(const std::filesystem::path& file, const std::filesystem::path& log) {
        auto opened = ReplaySetup::Open(file, testing::ShippedContent());
        ASSERT_TRUE(std::holds_alternative<ReplayRecording>(opened)) << std::get<std::string>(opened);
        ReplayRecording& recording = std::get<ReplayRecording>(opened);
        // The header and last frame are used here, before the recording is moved into the game
        // below.
        auto runtime = Runtime::Create(ReplaySetup::RuntimeFor(recording.Header, true, std::nullopt, recording.LastFrame));
        ASSERT_NE(runtime, nullptr);
        ReplayedGame game(*runtime, content.Content, std::move(recording), Settings(log));
        runtime->Run();
    }

    // The order of the members matters: recordedLog is built from dir, which must exist by then.
    GameContentLoad content = GameContentLoader::Load(testing::ShippedContent());
    testing::TempDir dir;
    std::filesystem::path recordedLog = dir.Path() / "recorded.jsonl";
};

TEST_F(ReplayRun, ARecordedWindowRunReplaysFrameForFrameHeadlessAndInTheWindow) {
    const std::filesystem::path file = dir.Path() / "run.cfreplay";
    const std::filesystem::path crashed = dir.Path() / "crashed.cfreplay";
    Record({file}, RECORDED_FRAMES, crashed);
    const std::vector<std::string> recorded = Lines(recordedLog);
    // Two logs without orders would be equal as well, so the run must first show that something
    // happened in it.
    ASSERT_GT(Count(recorded, "player_order"), 0u) << "the bot gave no order: the run shows too little";
    ASSERT_GT(Count(recorded, "enemy_decision"), 0u);
    ASSERT_GT(Count(recorded, "network_time"), 0u);

    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "in the window");
        auto opened = ReplaySetup::Open(file, testing::ShippedContent());
        ASSERT_TRUE(std::holds_alternative<ReplayRecording>(opened)) << std::get<std::string>(opened);
        ReplayRecording& recording = std::get<ReplayRecording>(opened);
        EXPECT_TRUE(recording.Finished);
        EXPECT_EQ(recording.LastFrame, static_cast<std::uint64_t>(RECORDED_FRAMES));
        auto runtime = Runtime::Create(ReplaySetup::RuntimeFor(recording.Header, headless, std::nullopt, recording.LastFrame));
        ASSERT_NE(runtime, nullptr);
        ASSERT_EQ(runtime->GetPlatform().IsHeadless(), headless);
        const std::filesystem::path replayedLog = dir.Path() / (headless ? "headless.jsonl" : "window.jsonl");
        {
            // The inner scope ends the game before its log is read and compared, while the runtime
            // stays to be asked for its frame count.
            ReplayedGame game(*runtime, content.Content, std::move(recording), Settings(replayedLog));
            // Headless the runtime runs back to back to the recorded end; the window is stepped by hand.
            if (headless)
                runtime->Run();
            else
                while (runtime->GetTime().FrameCount() < static_cast<std::uint64_t>(RECORDED_FRAMES)) runtime->StepOnce();
        }
        EXPECT_EQ(runtime->GetTime().FrameCount(), static_cast<std::uint64_t>(RECORDED_FRAMES));
        const std::vector<std::string> replayed = Lines(replayedLog);
        // The shared part is compared first and stops at the first difference, which names the
        // line where the runs part; the size check below then catches a log that only ends early
        // or runs on.
        for (std::size_t i = 0; i < std::min(recorded.size(), replayed.size()); ++i)
            ASSERT_EQ(replayed[i], recorded[i]) << "the replay parts from the recording at line " << i;
        EXPECT_EQ(replayed.size(), recorded.size());
    }

    // What a crash leaves is read without its end and replays the frames it had written.
    ReplayHeadless(crashed, dir.Path() / "crashed.jsonl");
    const std::vector<std::string> replayed = Lines(dir.Path() / "crashed.jsonl");
    ASSERT_FALSE(replayed.empty());
    // Also keeps the index replayed.size() into the recorded lines within range below.
    ASSERT_LT(replayed.size(), recorded.size());
    EXPECT_EQ(replayed, std::vector<std::string>(recorded.begin(), recorded.begin() + static_cast<long>(replayed.size())));
    // Every frame up to the copy, nothing after it.
    const auto frameOf = [](const std::string& line) { return nlohmann::json::parse(line).at("frame").get<int>(); };
    EXPECT_LE(frameOf(replayed.back()), CRASH_FRAME);
    // The first recorded line missing from the replay must lie after frame 300; an earlier one
    // would mean that a written frame was lost.
    EXPECT_GT(frameOf(recorded[replayed.size()]), CRASH_FRAME);
}

TEST_F(ReplayRun, AReplayOfOtherContentOrAnotherVersionSaysWhatDiffersAndIsNotPlayed) {
    const std::filesystem::path file = dir.Path() / "run.cfreplay";
    // Ten frames are enough, because Open is expected to refuse the file before anything is
    // played.
    Record({file}, 10);
    // The same content with one level changed by a byte.
    const std::filesystem::path otherContent = dir.Path() / "content";
    std::filesystem::copy(testing::ShippedContent(), otherContent, std::filesystem::copy_options::recursive);
    // A newline at the end leaves the JSON's meaning alone but changes the content hash. The
    // temporary stream closes at the end of the statement, so the byte is on disk before Open
    // reads the folder.
    std::ofstream(otherContent / "publisher.json", std::ios::app) << "\n";
    auto opened = ReplaySetup::Open(file, otherContent);
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_THAT(std::get<std::string>(opened), HasSubstr("run.cfreplay can't be replayed here"));
    EXPECT_THAT(std::get<std::string>(opened), HasSubstr("recorded with other content"));

    // Another version: the same recording with its header's version changed, blocks intact.
    auto read = ReplayFormat::Read(TextOf(file), "x");
    ASSERT_TRUE(std::holds_alternative<ReplayRecording>(read));
    ReplayHeader header = std::get<ReplayRecording>(read).Header;
    header.Version = "0.9.0";
    const std::filesystem::path older = dir.Path() / "older.cfreplay";
    std::ofstream(older, std::ios::binary) << ReplayFormat::FileStart() + ReplayFormat::HeaderBlock(header) +
                                                  ReplayFormat::EndBlock(1);
    // Opened against the changed content again, so one message has to name both the version and
    // the content.
    opened = ReplaySetup::Open(older, otherContent);
    ASSERT_TRUE(std::holds_alternative<std::string>(opened));
    EXPECT_THAT(std::get<std::string>(opened), HasSubstr("recorded by cellfront 0.9.0, this is cellfront 1.0.0"));
    EXPECT_THAT(std::get<std::string>(opened), HasSubstr("other content"));
}

}  // namespace
}  // namespace cf
