/*
 * Puts files that can't serve as a save at the store's path and checks that they are kept under
 * another name while a fresh store takes their place. Each test prepares the path, opens a
 * PrefsStore on it, then looks at the log and at the entries whose names start with
 * "prefs.db.corrupt-". Bytes are compared with what was there before opening, so a copy that was
 * altered on the way fails. Two further tests cover the limits: a healthy save causes no move and
 * no log line, and a path where no file can be made gives a store in memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace cf {
namespace {

using test::Query;
using test::ReadBytes;
using test::Rows;
using test::WriteBytes;

// The same size gives the same bytes each time, so a test can call it again to get the expected
// content. The bytes start 7, 138, 18, which is not how an SQLite file begins.
std::string Garbage(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    return bytes;
}

// A real store whose b-tree pages past the first are overwritten after it was closed.
void DamagedStore(const std::filesystem::path& file) {
    {
        // Closed at the end of the block, before the file's bytes are read and overwritten.
        PrefsStore store(file);
        for (int i = 0; i < 400; ++i) ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(40, 'x')));
    }
    std::string bytes = ReadBytes(file);
    // Makes sure the replaced range, bytes 8192 to 16383, lies inside the file. The 400 values
    // alone come to 16000 bytes, and the keys add to that.
    ASSERT_GT(bytes.size(), 4 * 4096u);
    // Same length out and in, so the file keeps its size. The first 8192 bytes stay intact, header
    // included, so the file still looks like a database and only a check of its content finds the
    // damage.
    bytes.replace(2 * 4096, 2 * 4096, Garbage(2 * 4096));
    WriteBytes(file, bytes);
}

struct BadFile {
    const char* name;
    // Has to leave a file at the given path, as the test reads it back before opening the store.
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // part of the logged reason
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class PrefsBadFile : public testing::TestWithParam<BadFile> {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.db";
};

TEST_P(PrefsBadFile, IsMovedAsideUntouchedAndAFreshStoreWorks) {
    GetParam().make(file);
    // Read before the store opens, as the path holds a new database afterwards.
    std::string original = ReadBytes(file);

    LogCapture log;
    {
        PrefsStore store(file);
        EXPECT_FALSE(store.IsInMemory());
        // Nothing is carried over from the bad file, so the default comes back.
        EXPECT_EQ(store.GetInt("LEVELINDEX", -1), -1);
        EXPECT_TRUE(store.SetInt("LEVELINDEX", 4));
    }
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_TRUE(log.Contains(GetParam().reason));

    auto aside = folder.Matching("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);
    EXPECT_TRUE(log.Contains(aside[0].string()));
    // A second store on the same path proves that the 4 reached the file and not just memory.
    EXPECT_EQ(PrefsStore(file).GetInt("LEVELINDEX"), 4);
}

// The two schema cases are valid SQLite files. The second even has a table named prefs, but with
// columns k and v, so the table's name alone is not enough to accept a file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsBadFile,
    testing::Values(
        BadFile{"Garbage", [](const auto& file) { WriteBytes(file, Garbage(5000)); }, "not an SQLite database"},
        BadFile{"OtherSchema",
                [](const auto& file) { Query(file, "CREATE TABLE scores(id INTEGER, name TEXT)"); },
                "another schema"},
        BadFile{"PrefsWithOtherColumns",
                [](const auto& file) { Query(file, "CREATE TABLE prefs(k, v); INSERT INTO prefs VALUES(1, 2)"); },
                "another schema"},
        BadFile{"DamagedPages", DamagedStore, "integrity check failed"}),
    [](const auto& param) { return std::string(param.param.name); });

class PrefsRecovery : public testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PrefsRecovery, JournalFilesGoAsideWithTheirDatabase) {
    WriteBytes(file, Garbage(3000));
    WriteBytes(folder / "prefs.db-wal", "old wal");
    WriteBytes(folder / "prefs.db-shm", "old shm");

    PrefsStore store(file);
    ASSERT_TRUE(store.SetInt("k", 1));

    auto aside = folder.Matching("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    // Directory order is unspecified, so the main file is found by dropping the two with journal
    // endings.
    std::erase_if(aside, [](const auto& path) {
        auto name = path.filename().string();
        return name.ends_with("-wal") || name.ends_with("-shm");
    });
    ASSERT_EQ(aside.size(), 1u);
    // The journals must carry the main file's new name plus their usual ending, since that is how
    // SQLite pairs them with a database.
    std::string base = aside[0].string();
    EXPECT_EQ(ReadBytes(base), Garbage(3000));
    EXPECT_EQ(ReadBytes(base + "-wal"), "old wal");
    EXPECT_EQ(ReadBytes(base + "-shm"), "old shm");
}

TEST_F(PrefsRecovery, EveryBadFileIsKept) {
    for (int round = 0; round < 3; ++round) {
        // Overwrites the fresh store that the previous round left at the path, so each round has
        // one more bad file to move.
        WriteBytes(file, "garbage " + std::to_string(round) + std::string(600, '!'));
        PrefsStore store(file);
        EXPECT_FALSE(store.IsInMemory());
    }
    // Made within the same second or not, each one has a name of its own.
    EXPECT_EQ(folder.Matching("prefs.db.corrupt-").size(), 3u);
}

TEST_F(PrefsRecovery, HealthyStoreIsLeftAlone) {
    {
        PrefsStore store(file);
        ASSERT_TRUE(store.SetInt("k", 1));
    }
    // Starts after the first store has closed, so the empty log speaks for the reopening alone.
    LogCapture log;
    PrefsStore store(file);
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(folder.Matching("prefs.db.corrupt-").empty());
}

TEST_F(PrefsRecovery, NoStoreAtThePathFallsBackToMemory) {
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"folder can't be made", folder / "plain-file" / "prefs.db",
         [&] { WriteBytes(folder / "plain-file", "x"); }},
        {"path is a folder", folder / "a-folder", [&] { std::filesystem::create_directory(folder / "a-folder"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        LogCapture log;
        PrefsStore store(c.path);
        EXPECT_TRUE(store.IsInMemory());
        EXPECT_TRUE(log.Contains(c.path.string()));
        EXPECT_TRUE(log.Contains("kept in memory"));
        // Writes still succeed and read back, though there is no file behind them.
        EXPECT_TRUE(store.SetInt("k", 3));
        EXPECT_EQ(store.GetInt("k"), 3);
    }
    // What stood in the way has to remain as it was, neither replaced nor moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a-folder"));
    EXPECT_EQ(ReadBytes(folder / "plain-file"), "x");
}

}  // namespace
}  // namespace cf
