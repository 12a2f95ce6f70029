#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/FaultVfs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace cf {
namespace {

using test::Query;
using test::Rows;

class PrefsStoreFile : public testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PrefsStoreFile, ValuesSurviveReopeningWithTheirSqliteTypes) {
    {
        PrefsStore store(file);
        ASSERT_FALSE(store.IsInMemory());
        EXPECT_TRUE(store.SetInt("int", -2147483647 - 1));
        EXPECT_TRUE(store.SetFloat("float", 0.1f));
        EXPECT_TRUE(store.SetString("text", "it's \"quoted\", ünïcode"));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetInt("replaced", 1));
        EXPECT_TRUE(store.SetInt("replaced", 2));
    }
    PrefsStore store(file);
    EXPECT_EQ(store.GetInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("text"), "it's \"quoted\", ünïcode");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetInt("replaced"), 2);

    EXPECT_EQ(Query(file, "SELECT key, typeof(value) FROM prefs ORDER BY key"),
              (Rows{{"empty", "text"}, {"float", "real"}, {"int", "integer"}, {"replaced", "integer"}, {"text", "text"}}));
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), (Rows{{"wal"}}));
}

// Writes are in the WAL, where every reader sees them, and reach the database file itself only
// at a checkpoint: one the game asks for at a calm moment, or one the store makes after very
// many writes, never one of SQLite's own inside some write.
TEST_F(PrefsStoreFile, WritesStayInTheWalUntilACheckpoint) {
    // The value of COINS in the database file alone, without its WAL ("" when it has none, nor
    // even the table).
    auto inTheFileItself = [this] {
        if (std::filesystem::file_size(file) == 0) return std::string();
        auto alone = folder / "alone.db";
        std::filesystem::copy_file(file, alone, std::filesystem::copy_options::overwrite_existing);
        Rows rows;
        if (Query(alone, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'") == Rows{{"1"}})
            rows = Query(alone, "SELECT value FROM prefs WHERE key = 'COINS'");
        std::filesystem::remove(alone);
        return rows.empty() ? std::string() : rows[0][0];
    };
    PrefsStore store(file);
    ASSERT_FALSE(store.IsInMemory());
    // Each write a commit of its own, as frames a moment apart make them: enough for SQLite's
    // own checkpoint several times over (two pages a commit, one every 1000).
    auto write = [&store](int coins) { return store.SetInt("COINS", coins) && store.WaitForWrites(); };
    for (int coins = 1; coins <= 1500; ++coins) ASSERT_TRUE(write(coins));
    EXPECT_EQ(inTheFileItself(), "");
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'COINS'"), (Rows{{"1500"}}));

    EXPECT_TRUE(store.Checkpoint());
    EXPECT_EQ(inTheFileItself(), "1500");

    for (int coins = 1501; coins <= 4000; ++coins) ASSERT_TRUE(write(coins));
    EXPECT_NE(inTheFileItself(), "1500") << "a game that never comes to a calm moment still checkpoints";
}

// A whole number reads as an integer whatever its storage class; anything else of another type
// gives the default.
TEST_F(PrefsStoreFile, MissingKeysAndOtherTypesGiveTheDefault) {
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.SetInt("int", 7));
        ASSERT_TRUE(store.SetFloat("float", 2.5f));
        ASSERT_TRUE(store.SetString("text", "12"));
    }
    // Values that only another program (or a person with the sqlite3 tool) could have written.
    Query(file,
          "INSERT INTO prefs VALUES('wide', 4294967296), ('huge', 1e300), ('blob', x'00ff'), ('null', NULL), "
          "('real seven', 7.0), ('text minus', '-3'), ('text real', '7e0'), ('text spaced', ' 7'), "
          "('text half', '7.5'), ('text wide', '4294967296'), ('text word', 'seven')");
    PrefsStore store(file);

    struct Case {
        const char* key;
        std::optional<std::int32_t> asInt;  // nothing: the default
        std::optional<float> asFloat;
        std::optional<std::string> asString;
    };
    const Case cases[] = {
        {"missing", {}, {}, {}},
        {"int", 7, {}, {}},
        {"float", {}, 2.5f, {}},
        {"text", 12, {}, "12"},
        {"wide", {}, {}, {}},
        {"real seven", 7, 7.0f, {}},
        {"text minus", -3, {}, "-3"},
        {"text real", 7, {}, "7e0"},
        {"text spaced", {}, {}, " 7"},
        {"text half", {}, {}, "7.5"},
        {"text wide", {}, {}, "4294967296"},
        {"text word", {}, {}, "seven"},
        {"huge", {}, {}, {}},
        {"blob", {}, {}, {}},
        {"null", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        EXPECT_EQ(store.GetInt(c.key, -5), c.asInt.value_or(-5));
        EXPECT_EQ(store.GetFloat(c.key, -5.5f), c.asFloat.value_or(-5.5f));
        EXPECT_EQ(store.GetString(c.key, "default"), c.asString.value_or("default"));
        // A value that is there but unreadable as asked is reported by its key; a missing one is not.
        const std::size_t unreadable = std::string_view(c.key) == "missing"
                                           ? 0
                                           : !c.asInt + !c.asFloat + !c.asString;
        EXPECT_EQ(log.Lines().size(), unreadable);
        for (const std::string& line : log.Lines()) EXPECT_NE(line.find(std::string("'") + c.key + "'"), std::string::npos) << line;
    }
}

TEST_F(PrefsStoreFile, DeletesArePersisted) {
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.SetInt("a", 1));
        ASSERT_TRUE(store.SetInt("b", 2));
        ASSERT_TRUE(store.SetInt("c", 3));
        EXPECT_TRUE(store.DeleteKey("a"));
        EXPECT_TRUE(store.DeleteKey("never there"));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
    }
    {
        PrefsStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        EXPECT_TRUE(store.DeleteAll());
    }
    EXPECT_EQ(Query(file, "SELECT count(*) FROM prefs"), (Rows{{"0"}}));
}

// Another connection holds the write lock for real, as the sqlite3 tool or a backup would; the
// fault VFS only makes SQLite's busy wait take no time.
TEST_F(PrefsStoreFile, WritesBlockedByAnotherLockAreKeptAndLandOnceItIsFree) {
    test::FaultVfs vfs;
    PrefsStore store(file);
    ASSERT_TRUE(store.SetInt("Coins", 10));
    ASSERT_TRUE(store.WaitForWrites());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store.SetInt("Coins", 20);
        EXPECT_FALSE(store.WaitForWrites());
        EXPECT_FALSE(store.SetString("Name", "x")) << "writes fail now";
        EXPECT_FALSE(store.WaitForWrites());
        EXPECT_TRUE(log.Contains("Can't write 'Coins'"));
        EXPECT_TRUE(log.Contains(file.string()));
        EXPECT_FALSE(store.WritePending());
        EXPECT_FALSE(store.WaitForWrites());
    }
    EXPECT_EQ(store.State(), PrefsStore::SaveState::Retrying);
    EXPECT_EQ(store.GetInt("Coins"), 20) << "the game goes on with what it wrote";
    EXPECT_EQ(store.GetString("Name"), "x");
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'Coins'"), (Rows{{"10"}}));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    LogCapture log;
    store.WritePending();
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_TRUE(log.Contains("has saved 2 value(s)"));
    EXPECT_TRUE(log.Contains("Coins, Name"));
    EXPECT_EQ(store.State(), PrefsStore::SaveState::Saving);
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"), (Rows{{"Coins", "20"}, {"Name", "x"}}));
}

// Every key with what a read of it gives, pending writes included: a copy of the save (a run's
// recording) made from the entries reads alike.
TEST_F(PrefsStoreFile, EntriesListWhatReadsGiveInKeyOrder) {
    test::FaultVfs vfs;
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.SetInt("Coins", 10));
        ASSERT_TRUE(store.SetFloat("Volume", 0.5f));
        ASSERT_TRUE(store.SetString("Name", "x"));
        ASSERT_TRUE(store.SetInt("Gone", 1));
    }
    Query(file, "INSERT INTO prefs VALUES('wide', 4294967296), ('blob', x'00ff'), ('real seven', 7.0)");
    PrefsStore store(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        store.SetInt("Coins", 20);
        store.DeleteKey("Gone");
        EXPECT_FALSE(store.WaitForWrites());
    }
    const std::vector<std::pair<std::string, PrefsValue>> expected{
        {"Coins", std::int32_t{20}}, {"Name", std::string("x")}, {"Volume", 0.5f}, {"real seven", 7.0f}};
    EXPECT_EQ(store.Entries(), expected);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST(PrefsStoreInMemory, WorksAndTouchesNoFile) {
    PrefsStore store = PrefsStore::InMemory();
    EXPECT_TRUE(store.IsInMemory());
    EXPECT_TRUE(store.Path().empty());
    EXPECT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(store.GetString("k"), "v");
}

class PrefsDefaultPath : public testing::Test {
protected:
    void SetUp() override {
        Save("XDG_DATA_HOME", _xdg);
        Save("HOME", _home);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", _xdg);
        Restore("HOME", _home);
    }

    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        Set(name, slot ? slot->c_str() : nullptr);
    }
    std::optional<std::string> _xdg, _home;
};

TEST_F(PrefsDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/data/cellfront/prefs.db"},
        {nullptr, "/home/player/.local/share/cellfront/prefs.db"},
        {"", "/home/player/.local/share/cellfront/prefs.db"},
        {"relative/dir", "/home/player/.local/share/cellfront/prefs.db"},
    };
    Set("HOME", "/home/player");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        Set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PrefsStore::DefaultPath(), c.expected);
    }
}

}  // namespace
}  // namespace cf
