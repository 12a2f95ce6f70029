/*
 * Checks how GameStorage loads its fields from a PrefsStore, corrects them and saves them again.
 * Each test works on a prefs.db in its own temporary folder: some write rows first and then call
 * Load, others change fields and inspect the table once the storage is gone. Load comes first
 * because it ties the storage to the store; a storage that was loaded also records the session's
 * end when it is destroyed. Several tests change DVR::START_LEVEL, the lowest level index a stored
 * game may resume from, and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"
#include "game/flow/DVR.h"
#include "game/flow/GameStorage.h"

namespace cf {
namespace {

using namespace std::chrono;

system_clock::time_point QuitTime() { return sys_days(year(2025) / 3 / 9) + hours(22) + minutes(4) + seconds(5); }

// START_LEVEL as the remote configuration gave it, for one test.
class RemoteStartLevel {
public:
    // Sets the field directly, without DVR::Fill, and remembers the old value for the destructor.
    explicit RemoteStartLevel(double value) : _old(DVR::START_LEVEL) { DVR::START_LEVEL = value; }
    // Not copyable, because a copy would also restore the old value, possibly before the test is
    // over.
    RemoteStartLevel(const RemoteStartLevel&) = delete;
    RemoteStartLevel& operator=(const RemoteStartLevel&) = delete;
    ~RemoteStartLevel() { DVR::START_LEVEL = _old; }

private:
    double _old;
};

GameStorageAuthoring AtQuitTime() {
    GameStorageAuthoring authoring;
    // A fixed clock makes the LASTSESSION text predictable: 2025-03-09 22:04:05Z.
    authoring.UtcNow = QuitTime;
    return authoring;
}

std::string Stored(const test::TempFolder& folder, const std::string& key) {
    test::Rows rows = test::Query(folder / "prefs.db", "SELECT value FROM prefs WHERE key = '" + key + "'");
    // The marker separates a key that has no row from one stored as empty text.
    return rows.empty() ? "<missing>" : rows[0][0];
}

TEST(GameStorage, EveryFieldIsSavedUnderItsKeyInItsEncoding) {
    test::TempFolder folder;
    {
        // Declared before the storage and so destroyed after it: the storage still writes
        // LASTSESSION in its destructor and needs the store open. Both are gone before the table
        // is read below.
        PrefsStore prefs(folder / "prefs.db");
        GameStorage storage(AtQuitTime());
        storage.Load(prefs);
        storage.LevelIndex.SetValue(4);
        storage.Coins.SetValue(1250);
        storage.Vibro.SetValue(false);
        storage.Sound.SetValue(true);
        storage.RestartGrowFactor.SetValue(2);
        storage.SkinIndex.SetValue(3);
        storage.WinStreak.SetValue(5);
        storage.InterMessageShowed.SetValue(true);
        storage.RateUsShowed.SetValue(true);
        storage.NoAds.SetValue(true);
        storage.UpgradeLevels.SetValue(UpgradeType::PowerStart, 3);
        storage.UpgradeLevels.SetValue(UpgradeType::TroopsGrowth, 1);
        // Load has already put the default skin 0 in the list, so adding 4 and then 2 gives
        // [0,4,2], in the order added.
        storage.Skins.Add(4);
        storage.Skins.Add(2);
        storage.OutcomePreview.SetValue(2);
        storage.TeamMarkers.SetValue(true);
    }
    // Reading typeof as well as the value checks the encoding: switches are stored as integers 0
    // or 1, and lists as JSON text. The upgrade keys 0 and 1 are the numbers of PowerStart and
    // TroopsGrowth, so renumbering that enum would change what an existing save means.
    EXPECT_EQ(test::Query(folder / "prefs.db", "SELECT key, typeof(value), value FROM prefs ORDER BY key"),
              (test::Rows{
                  {"COINS", "integer", "1250"},
                  {"INTERMESSAGESHOWED", "integer", "1"},
                  {"LASTSESSION", "text", "2025-03-09 22:04:05Z"},
                  {"LEVELINDEX", "integer", "4"},
                  {"NOADS", "integer", "1"},
                  {"OUTCOMEPREVIEW", "integer", "2"},
                  {"RATEUSSHOWED", "integer", "1"},
                  {"RESTARTGROWFACTOR", "integer", "2"},
                  {"SKININDEX", "integer", "3"},
                  {"SKINS", "text", R"({"_list":[0,4,2]})"},
                  {"SOUND", "integer", "1"},
                  {"TEAMMARKERS", "integer", "1"},
                  {"UPGRADELEVELS", "text", R"({"keyData":[0,1],"valueData":[3,1]})"},
                  {"VIBRO", "integer", "0"},
                  {"WINSTREAK", "integer", "5"},
              }));

    PrefsStore prefs(folder / "prefs.db");
    GameStorage again;
    again.Load(prefs);
    EXPECT_EQ(again.Coins.Value(), 1250);
    EXPECT_FALSE(again.Vibro.Value());
    EXPECT_EQ(again.UpgradeLevel(UpgradeType::PowerStart), 3);
    // This upgrade was never set, so it has no entry and reads as level 0.
    EXPECT_EQ(again.UpgradeLevel(UpgradeType::PerksFreq), 0);
    EXPECT_EQ(again.Skins.List(), (std::vector<int>{0, 4, 2}));
}

TEST(GameStorage, ThePreviewShowsOnTheFirstTenLevelsUntilThePlayerSwitchesIt) {
    struct Case {
        std::int32_t Stored;  // -1: no key, a save from before the setting
        std::int32_t LevelIndex;
        bool Shown;
        bool ShownAfterToggle;  // at the same level
        bool ShownLaterOn;      // after the toggle, at level index 25
    };
    // Stored 1 means on and 2 means off; other values count as unset, and then the level decides.
    // Unset at index 9 shows the preview, the toggle stores an explicit off, and it is still off
    // at index 25. Unset at index 10 hides it, and the toggle turns it on for good.
    const std::vector<Case> cases{
        {-1, 0, true, false, false},  {-1, 9, true, false, false},  {-1, 10, false, true, true},
        {1, 25, true, false, false},  {2, 3, false, true, true},    {0, 9, true, false, false},
        {7, 4, true, false, false},   {-3, 12, false, true, true},  // out of range: unset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.Stored << " at level index " << c.LevelIndex);
        test::TempFolder folder;
        PrefsStore prefs(folder / "prefs.db");
        // Written before Load, because the unset preview depends on the loaded level index.
        ASSERT_TRUE(prefs.SetInt("LEVELINDEX", c.LevelIndex));
        if (c.Stored != -1) {
            ASSERT_TRUE(prefs.SetInt("OUTCOMEPREVIEW", c.Stored));
        }
        GameStorage storage;
        storage.Load(prefs);
        EXPECT_EQ(storage.OutcomePreviewShown(), c.Shown);
        storage.ToggleOutcomePreview();
        EXPECT_EQ(storage.OutcomePreviewShown(), c.ShownAfterToggle);
        storage.LevelIndex.SetValue(25);
        EXPECT_EQ(storage.OutcomePreviewShown(), c.ShownLaterOn);
        // The toggle must not touch the neighbouring team marker setting.
        EXPECT_FALSE(storage.TeamMarkers.Value());
    }
}

TEST(GameStorage, AFirstRunGetsTheDefaultSkinAndTheRemoteStartLevel) {
    RemoteStartLevel startLevel(2.5);
    test::TempFolder folder;
    {
        PrefsStore prefs(folder / "prefs.db");
        GameStorage storage(AtQuitTime());
        storage.Load(prefs);
        // The start level 2.5 is cut to the whole index 2.
        EXPECT_EQ(storage.LevelIndex.Value(), 2);
        EXPECT_EQ(storage.Skins.List(), std::vector<int>{0});
    }
    EXPECT_EQ(Stored(folder, "LEVELINDEX"), "2");
    EXPECT_EQ(Stored(folder, "SKINS"), R"({"_list":[0]})");
}

TEST(GameStorage, AStoredIndexAtOrAboveTheStartLevelStays) {
    RemoteStartLevel startLevel(2.5);
    // 7 lies above the start level, and 2 equals it once 2.5 is cut to 2; neither may be changed.
    for (int stored : {7, 2}) {
        test::TempFolder folder;
        PrefsStore prefs(folder / "prefs.db");
        ASSERT_TRUE(prefs.SetInt("LEVELINDEX", stored));
        GameStorage storage;
        storage.Load(prefs);
        EXPECT_EQ(storage.LevelIndex.Value(), stored);
    }
}

TEST(GameStorage, ADebugLevelIndexKeepsItsAuthoredValueBelowTheStartLevel) {
    RemoteStartLevel startLevel(6.0);
    test::TempFolder folder;
    {
        PrefsStore prefs(folder / "prefs.db");
        ASSERT_TRUE(prefs.SetInt("LEVELINDEX", 9));
        GameStorageAuthoring authoring = AtQuitTime();
        // In Debug mode the authored 1 wins over the stored 9 and isn't raised to the start level
        // 6. The row must also still hold 9 afterwards, so a debug run doesn't overwrite the
        // player's progress.
        authoring.LevelIndex = {1, StorageMode::Debug};
        GameStorage storage(authoring);
        storage.Load(prefs);
        EXPECT_EQ(storage.LevelIndex.Value(), 1);
    }
    EXPECT_EQ(Stored(folder, "LEVELINDEX"), "9");
}

TEST(GameStorage, OwnedSkinsAreLeftAsTheyAre) {
    test::TempFolder folder;
    PrefsStore prefs(folder / "prefs.db");
    // The list isn't empty, so the default skin 0 must not be added to it.
    ASSERT_TRUE(prefs.SetString("SKINS", R"({"_list":[3,1]})"));
    GameStorage storage;
    storage.Load(prefs);
    EXPECT_EQ(storage.Skins.List(), (std::vector<int>{3, 1}));
}

TEST(GameStorage, ACorruptValueFallsBackAloneAndTheRestIsKept) {
    test::TempFolder folder;
    PrefsStore prefs(folder / "prefs.db");
    ASSERT_TRUE(prefs.SetString("UPGRADELEVELS", "{not json"));
    ASSERT_TRUE(prefs.SetString("COINS", "many"));
    ASSERT_TRUE(prefs.SetInt("WINSTREAK", 4));
    GameStorage storage;
    // Created before Load, which is where the unreadable values are reported.
    LogCapture log;
    storage.Load(prefs);
    EXPECT_EQ(storage.UpgradeLevels.Dictionary().Count(), 0u);
    EXPECT_EQ(storage.Coins.Value(), 0);
    // The readable row next to the two broken ones is still loaded.
    EXPECT_EQ(storage.WinStreak.Value(), 4);
    EXPECT_TRUE(log.Contains("'UPGRADELEVELS' is not readable"));
    EXPECT_TRUE(log.Contains("'COINS'"));
}

TEST(GameStorage, NegativeCountersFromAnOlderSaveStartAgainAtZero) {
    // Pinned to 0 so that the expected index 0 comes from correcting the stored -1 and not from a
    // higher start level.
    RemoteStartLevel startLevel(0.0);
    test::TempFolder folder;
    PrefsStore prefs(folder / "prefs.db");
    ASSERT_TRUE(prefs.SetInt("COINS", -2147483000));
    ASSERT_TRUE(prefs.SetInt("LEVELINDEX", -1));
    ASSERT_TRUE(prefs.SetInt("WINSTREAK", 3));
    GameStorage storage;
    LogCapture log;
    storage.Load(prefs);
    EXPECT_EQ(storage.Coins.Value(), 0);
    EXPECT_EQ(storage.LevelIndex.Value(), 0);
    EXPECT_EQ(storage.WinStreak.Value(), 3);
    EXPECT_TRUE(log.Contains("'COINS' is -2147483000"));
    EXPECT_TRUE(log.Contains("'LEVELINDEX' is -1"));
    // Writes may still be pending when Load returns, so they are waited for before the file is
    // read through a separate query.
    ASSERT_TRUE(prefs.WaitForWrites());
    EXPECT_EQ(Stored(folder, "COINS"), "0");
}

// A save edited by hand or by an older tool keeps its level.
TEST(GameStorage, AStoredIndexOfAnotherStorageClassIsStillTheIndex) {
    RemoteStartLevel startLevel(1.0);
    // Text "7", the real number 7.0 and the text "7.0" must each load as index 7, above the start
    // level 1.
    for (const char* stored : {"'7'", "7.0", "'7.0'"}) {
        SCOPED_TRACE(stored);
        test::TempFolder folder;
        { PrefsStore made(folder / "prefs.db"); }
        // Plain SQL is used because SetInt would store an integer. The table already exists, since
        // a PrefsStore was opened and closed on this file just before.
        test::Query(folder / "prefs.db", std::string("INSERT INTO prefs VALUES('LEVELINDEX', ") + stored + ")");
        PrefsStore prefs(folder / "prefs.db");
        GameStorage storage;
        storage.Load(prefs);
        EXPECT_EQ(storage.LevelIndex.Value(), 7);
    }
}

TEST(GameStorage, OnlyALoadedStorageRecordsTheEndOfTheSession) {
    test::TempFolder folder;
    PrefsStore prefs(folder / "prefs.db");
    { GameStorage neverLoaded(AtQuitTime()); }
    // The storage above was destroyed without a Load, so it had no store to write to and the key
    // must be absent.
    EXPECT_FALSE(prefs.HasKey("LASTSESSION"));
    {
        GameStorage storage(AtQuitTime());
        storage.Load(prefs);
    }
    EXPECT_EQ(prefs.GetString("LASTSESSION"), "2025-03-09 22:04:05Z");
}

}  // namespace
}  // namespace cf
