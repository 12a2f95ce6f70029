#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/ContentFixtures.h"
#include "app/content/GameContentLoader.h"
#include "app/game/HeadlessGame.h"
#include "engine/platform/StopSignal.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"
#include "framework/storage/IStorageProperty.h"
#include "game/flow/DVR.h"
#include "game/flow/TuningValue.h"

namespace cf {
namespace {

struct HeadlessGameTest : ::testing::Test {
    GameRunRequest Request() const {
        GameRunRequest request;
        request.ContentDir = testing::ShippedContent();
        request.PrefsPath = dir.Path() / "prefs.db";
        request.Publisher.Ads = AdsMode::Simulated;
        request.Publisher.ContentDir = request.ContentDir.string();
        return request;
    }

    int StoredLevelIndex() const { return PrefsStore(dir.Path() / "prefs.db").GetInt(StorageKeyOf("LevelIndex"), -1); }

    GameContentLoad content = GameContentLoader::Load(testing::ShippedContent());
    testing::TempDir dir;
    std::vector<LevelReport> levels;
};

// From the first level with the main menu on, the bot taps the map to start, plays, takes the
// windows and adverts of the won levels, and the saved game moves two levels on.
TEST_F(HeadlessGameTest, TwoLevelsThroughTheWholeFlowRaiseTheSavedLevelIndexByTwo) {
    ASSERT_TRUE(content.IsValid());
    GameRunRequest request = Request();
    request.LevelIndex = static_cast<int>(DVR::UPGRADE_START);
    request.Levels = 2;
    ASSERT_TRUE(HeadlessGame::Play(content.Content, request, [this](const LevelReport& level) { levels.push_back(level); }));

    ASSERT_EQ(levels.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels[i].LevelIndex, *request.LevelIndex + i);
        EXPECT_EQ(levels[i].Won, true);
        EXPECT_GT(levels[i].GameSeconds, 0.0);
    }
    EXPECT_GT(levels[1].CoinsAfter, levels[0].CoinsAfter) << "each win pays out";
    EXPECT_TRUE(TuningReads::EarlyReads().empty()) << "read before the fill: " << TuningReads::EarlyReads().front();
    EXPECT_EQ(StoredLevelIndex(), *request.LevelIndex + 2);
}

// The level's end is a calm moment at which the save is copied out of its WAL: from then on the
// database file itself holds the won level, whatever happens to the process or the WAL.
TEST_F(HeadlessGameTest, AtALevelsEndTheSaveFileItselfHoldsTheLevelAndItsCoins) {
    GameRunRequest request = Request();
    request.LevelIndex = static_cast<int>(DVR::UPGRADE_START);
    request.Levels = 1;
    std::vector<std::pair<test::Rows, test::Rows>> inTheFile;  // level index, coins
    ASSERT_TRUE(HeadlessGame::Play(content.Content, request, [&](const LevelReport& level) {
        levels.push_back(level);
        const auto alone = dir.Path() / "alone.db";
        std::filesystem::copy_file(request.PrefsPath, alone);
        inTheFile.emplace_back(test::Query(alone, "SELECT value FROM prefs WHERE key = 'LEVELINDEX'"),
                               test::Query(alone, "SELECT value FROM prefs WHERE key = 'COINS'"));
    }));
    ASSERT_EQ(levels.size(), 1u);
    ASSERT_EQ(inTheFile.size(), 1u);
    EXPECT_EQ(inTheFile[0].first, (test::Rows{{std::to_string(*request.LevelIndex + 1)}}));
    EXPECT_EQ(inTheFile[0].second, (test::Rows{{std::to_string(levels[0].CoinsAfter)}}));
}

// A bot that never orders loses this level to its three enemies; it restarts from the restart
// menu, which replays the same level, and the loss moves the saved game nowhere.
TEST_F(HeadlessGameTest, ALossGoesThroughTheRestartMenuToAReplayOfTheSameLevel) {
    constexpr int LOST_LEVEL = 9;
    GameRunRequest request = Request();
    request.Bot = "idle";
    request.LevelIndex = LOST_LEVEL;
    request.Levels = 2;
    ASSERT_TRUE(HeadlessGame::Play(content.Content, request, [this](const LevelReport& level) { levels.push_back(level); }));

    ASSERT_EQ(levels.size(), 2u);
    for (const LevelReport& level : levels) {
        EXPECT_EQ(level.LevelIndex, LOST_LEVEL);
        EXPECT_EQ(level.Won, false);
        EXPECT_EQ(level.CoinsAfter, 0);
    }
    EXPECT_EQ(StoredLevelIndex(), LOST_LEVEL);
}

// A headless run has no window to close: SIGTERM or SIGINT must end it, saved as at a quit,
// instead of being swallowed while it plays on.
TEST_F(HeadlessGameTest, AStopSignalEndsTheRunAfterTheLevelAndSavesAsAQuitDoes) {
    StopSignal::Install();
    GameRunRequest request = Request();
    request.LevelIndex = 0;
    request.Levels = 3;
    const bool played = HeadlessGame::Play(content.Content, request, [this](const LevelReport& level) {
        levels.push_back(level);
        std::raise(SIGTERM);
    });
    const int received = StopSignal::Received();
    StopSignal::Clear();

    EXPECT_FALSE(played);
    EXPECT_EQ(received, SIGTERM);
    EXPECT_EQ(levels.size(), 1u);
    EXPECT_EQ(StoredLevelIndex(), 1);
    EXPECT_TRUE(PrefsStore(dir.Path() / "prefs.db").HasKey(StorageKeyOf("LastSession")));
}

TEST_F(HeadlessGameTest, AnUnknownBotPlaysNothing) {
    GameRunRequest request = Request();
    request.Bot = "nobody";
    EXPECT_FALSE(HeadlessGame::Play(content.Content, request, [this](const LevelReport& level) { levels.push_back(level); }));
    EXPECT_TRUE(levels.empty());
}

TEST(LevelReportTest, NamesTheResult) {
    EXPECT_EQ((LevelReport{3, true, 41.25, 350}.Line()), "level 3 won in 41.2 s, coins 350");
    EXPECT_EQ((LevelReport{1, false, 12.0, 0}.Line()), "level 1 lost in 12.0 s, coins 0");
    EXPECT_EQ((LevelReport{0, std::nullopt, 600.0, 7}.Line()), "level 0 undecided in 600.0 s, coins 7");
}

}  // namespace
}  // namespace cf
