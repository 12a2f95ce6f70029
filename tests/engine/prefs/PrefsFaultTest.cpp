/*
 * Makes file access fail beneath a PrefsStore and checks what the store then does on opening,
 * while running and when destroyed. The usual path is to arm a fault on the fixture's FaultVfs,
 * drive a store, and compare what the store answers with what the file holds. The two may differ
 * while the fault lasts: reads give the newest values, while the file keeps the last ones that
 * were written. Where a test reads the file back, it disarms the fault first, so that the check
 * itself does not fail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/FaultVfs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace cf {
namespace {

using test::Fault;
using test::Query;
using test::ReadBytes;
using test::Rows;
using SaveState = PrefsStore::SaveState;

// The enum's number picks the name, so the array has to list the faults in the order Fault
// declares them. The names also end up in test names, which GoogleTest limits to letters, digits
// and underscores.
void PrintTo(Fault fault, std::ostream* out) {
    const char* names[] = {"None", "DiskFull", "IoError", "ReadOnly", "Busy"};
    *out << names[static_cast<int>(fault)];
}

class PrefsFault : public testing::Test {
protected:
    // A player's save of a few levels, closed cleanly.
    void MakeSave() {
        // The store is local, so it is closed by the time MakeSave returns and the caller can read
        // finished bytes.
        PrefsStore store(file);
        ASSERT_TRUE(store.SetInt("LEVELINDEX", 7));
        ASSERT_TRUE(store.SetString("SKINS", R"({"_list":[0,3]})"));
    }

    test::TempFolder folder;
    // Built from folder, so it has to stay declared after it.
    std::filesystem::path file = folder / "prefs.db";
    test::FaultVfs vfs;
};

struct OpenCase {
    Fault fault;
    bool valuesReadable;  // the run plays on the saved values, not the defaults
};

// Lets GoogleTest describe a case by its fault instead of dumping the struct's bytes.
void PrintTo(const OpenCase& c, std::ostream* out) { PrintTo(c.fault, out); }

class PrefsFaultAtOpen : public PrefsFault, public testing::WithParamInterface<OpenCase> {};

// The save is sound; only the disk or the permissions are not. It must be there, unchanged,
// for the next start.
TEST_P(PrefsFaultAtOpen, KeepsTheSaveUntouchedAndPlaysOnWithoutSaving) {
    MakeSave();
    const std::string original = ReadBytes(file);

    // Armed before the store is built, so that opening itself meets the fault.
    vfs.Arm(GetParam().fault);
    {
        LogCapture log;
        PrefsStore store(file);
        EXPECT_EQ(store.State(), SaveState::Unavailable);
        EXPECT_TRUE(log.Contains(file.string()));
        EXPECT_TRUE(log.Contains("left as it is"));
        // The saved 7 where the file can still be read, otherwise the -1 passed as default.
        EXPECT_EQ(store.GetInt("LEVELINDEX", -1), GetParam().valuesReadable ? 7 : -1);
        EXPECT_TRUE(store.SetInt("LEVELINDEX", 8)) << "the run goes on in memory";
        EXPECT_EQ(store.GetInt("LEVELINDEX"), 8);
    }
    // Disarmed only after the block, so the store's destructor also runs under the fault.
    vfs.Disarm();

    EXPECT_TRUE(folder.Matching("prefs.db.corrupt-").empty());
    // Compared before the file is opened again below, so a difference can only come from the
    // faulted run.
    EXPECT_EQ(ReadBytes(file), original);
    PrefsStore store(file);
    EXPECT_EQ(store.State(), SaveState::Saving);
    EXPECT_EQ(store.GetInt("LEVELINDEX"), 7);
    EXPECT_EQ(store.GetString("SKINS"), R"({"_list":[0,3]})");
}

// DiskFull and ReadOnly expect the saved 7, IoError the default. The last argument makes the
// fault's name the end of the test name, as in ".../DiskFull".
INSTANTIATE_TEST_SUITE_P(Faults, PrefsFaultAtOpen,
                         testing::Values(OpenCase{Fault::DiskFull, true}, OpenCase{Fault::IoError, false},
                                         OpenCase{Fault::ReadOnly, true}),
                         [](const auto& param) {
                             std::ostringstream name;
                             PrintTo(param.param.fault, &name);
                             return name.str();
                         });

TEST_F(PrefsFault, LinkToAMissingSaveIsLeftAloneAndNothingIsMadeAtItsTarget) {
    struct Case {
        const char* name;
        std::filesystem::path target;
    };
    const Case cases[] = {
        {"target folder missing", folder / "unmounted" / "prefs.db"},
        {"target file missing", folder / "gone.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link left by the previous case and not its target, since create_symlink
        // fails when the name is taken. On the first pass there is nothing to remove, which is no
        // error.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(c.target, file);
        {
            LogCapture log;
            PrefsStore store(file);
            EXPECT_EQ(store.State(), SaveState::Unavailable);
            // The log has to name the link's target, which is the place that is missing.
            EXPECT_TRUE(log.Contains(c.target.string()));
            EXPECT_TRUE(store.SetInt("LEVELINDEX", 1));
        }
        EXPECT_TRUE(std::filesystem::is_symlink(file));
        EXPECT_EQ(std::filesystem::read_symlink(file), c.target);
        EXPECT_FALSE(std::filesystem::exists(c.target));
        EXPECT_TRUE(folder.Matching("prefs.db.corrupt-").empty());
    }
}

class PrefsFaultWhileRunning : public PrefsFault, public testing::WithParamInterface<Fault> {};

// Writes that fail are not lost: the run sees them, and they land together once the disk lets
// them, at the next write or the next frame's retry.
TEST_P(PrefsFaultWhileRunning, FailedWritesAreKeptAndLandLater) {
    PrefsStore store(file);
    ASSERT_TRUE(store.SetInt("COINS", 10));
    ASSERT_TRUE(store.SetInt("GONE", 1));
    // Both rows must be in the file before the fault starts, as the check after Disarm expects
    // exactly these old values.
    ASSERT_TRUE(store.WaitForWrites());

    vfs.Arm(GetParam());
    {
        LogCapture log;
        store.SetInt("COINS", 20);
        // The first failure is asserted here and not on SetInt's result. The calls after it are
        // expected to return false themselves.
        EXPECT_FALSE(store.WaitForWrites());
        EXPECT_TRUE(log.Contains("Can't write 'COINS'"));
        EXPECT_FALSE(store.SetString("SKINS", R"({"_list":[0]})"));
        EXPECT_FALSE(store.DeleteKey("GONE"));
        // A retry while the fault is still armed fails too, and must not drop what is kept.
        EXPECT_FALSE(store.WritePending());
        EXPECT_FALSE(store.WaitForWrites());
    }
    EXPECT_EQ(store.State(), SaveState::Retrying);
    EXPECT_EQ(store.GetInt("COINS"), 20);
    EXPECT_EQ(store.GetString("SKINS"), R"({"_list":[0]})");
    EXPECT_FALSE(store.HasKey("GONE"));
    vfs.Disarm();
    // Nothing has been retried since the fault was lifted, so the file still has COINS at 10 and
    // the GONE row, while the store answers 20 and no such key.
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"), (Rows{{"COINS", "10"}, {"GONE", "1"}}));

    LogCapture log;
    store.WritePending();
    EXPECT_TRUE(store.WaitForWrites());
    // The delete of GONE counts as one of the three. The keys are listed in alphabetical order,
    // although SKINS was set before GONE was deleted.
    EXPECT_TRUE(log.Contains("has saved 3 value(s) that had failed to write: COINS, GONE, SKINS"));
    EXPECT_EQ(store.State(), SaveState::Saving);
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"),
              (Rows{{"COINS", "20"}, {"SKINS", R"({"_list":[0]})"}}));
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsFaultWhileRunning, testing::Values(Fault::DiskFull, Fault::IoError, Fault::Busy),
                         [](const auto& param) {
                             std::ostringstream name;
                             PrintTo(param.param, &name);
                             return name.str();
                         });

TEST_F(PrefsFault, KeptWritesLandWithTheNextWrite) {
    PrefsStore store(file);
    vfs.Arm(Fault::DiskFull);
    store.SetInt("COINS", 20);
    EXPECT_FALSE(store.WaitForWrites());
    vfs.Disarm();
    // No WritePending here: writing LEVELINDEX has to carry the kept COINS along with it.
    store.SetInt("LEVELINDEX", 3);
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs ORDER BY key"), (Rows{{"COINS", "20"}, {"LEVELINDEX", "3"}}));
}

// Only the first write waits out the lock; the ones that join it try without waiting, so a lock
// held elsewhere costs one short stall, not one per write.
TEST_F(PrefsFault, WhileBusyOnlyTheFirstWriteWaits) {
    PrefsStore store(file);
    ASSERT_TRUE(store.SetInt("COINS", 10));
    ASSERT_TRUE(store.WaitForWrites());
    vfs.Arm(Fault::Busy);
    store.SetInt("COINS", 20);
    EXPECT_FALSE(store.WaitForWrites());
    // The wait of the first blocked write, taken as the baseline. It must be above zero, or the
    // equality at the end would prove nothing.
    const int waited = vfs.Sleeps();
    EXPECT_GT(waited, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(store.SetInt("COINS", 21 + i));
        EXPECT_FALSE(store.WaitForWrites());
    }
    // After five more writes, 21 to 25, an explicit retry must not sleep either.
    EXPECT_FALSE(store.WritePending());
    EXPECT_FALSE(store.WaitForWrites());
    EXPECT_EQ(vfs.Sleeps(), waited);
}

TEST_F(PrefsFault, ClearingEverythingThatFailedStillClearsTheFile) {
    PrefsStore store(file);
    ASSERT_TRUE(store.SetInt("OLD", 1));
    ASSERT_TRUE(store.WaitForWrites());
    vfs.Arm(Fault::Busy);
    store.DeleteAll();
    EXPECT_FALSE(store.WaitForWrites());
    // Set after the failed clear, so the order has to survive the retry: clear first, then NEW.
    // The other way round NEW would be lost, and without the clear OLD would come back.
    EXPECT_FALSE(store.SetInt("NEW", 2));
    EXPECT_FALSE(store.HasKey("OLD"));
    EXPECT_FALSE(store.WaitForWrites());
    vfs.Disarm();
    store.WritePending();
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(Query(file, "SELECT key, value FROM prefs"), (Rows{{"NEW", "2"}}));
}

TEST_F(PrefsFault, AtTheEndKeptWritesAreMadeOrNamedAsLost) {
    {
        // Held in an optional so that reset() can destroy the store at a chosen point, with the
        // fault lifted and the log already being captured.
        std::optional<PrefsStore> store(std::in_place, file);
        vfs.Arm(Fault::Busy);
        store->SetInt("COINS", 20);
        EXPECT_FALSE(store->WaitForWrites());
        vfs.Disarm();
        LogCapture log;
        store.reset();
        EXPECT_TRUE(log.Contains("has saved 1 value(s)"));
    }
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'COINS'"), (Rows{{"20"}}));

    // Declared outside the block so that it outlives the store and catches what its destructor
    // logs.
    LogCapture log;
    {
        PrefsStore store(file);
        vfs.Arm(Fault::DiskFull);
        store.SetInt("COINS", 30);
        EXPECT_FALSE(store.WaitForWrites());
    }
    // Comes after the store is gone, so its last attempt to write fails as well. The file then
    // keeps the 20 from the first half.
    vfs.Disarm();
    EXPECT_TRUE(log.Contains("could not save 1 value(s), which are lost: COINS"));
    EXPECT_EQ(Query(file, "SELECT value FROM prefs WHERE key = 'COINS'"), (Rows{{"20"}}));
}

}  // namespace
}  // namespace cf
