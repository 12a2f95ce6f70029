#include <gtest/gtest.h>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveLock.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace cf {
namespace {

// What the second copy saw, written back to the first through a pipe.
struct SecondCopyReport {
    PrefsStore::SaveState state;
    int coinsSeen;
    bool wrote;
};

// A second copy of the game in a process of its own: once told to, it opens the save, reads
// it, spends coins and quits. The process is started before the test opens the save itself, so
// it holds nothing of the first copy's SQLite state (a connection must not cross a fork).
class SecondCopy {
public:
    explicit SecondCopy(const std::filesystem::path& file) {
        if (pipe(_go) != 0 || pipe(_report) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        _child = fork();
        if (_child == 0) Play(file);
        close(_go[0]);
        close(_report[1]);
    }
    SecondCopy(const SecondCopy&) = delete;
    SecondCopy& operator=(const SecondCopy&) = delete;
    // A copy never told to go sees its pipe close and quits.
    ~SecondCopy() {
        if (_ran || _child <= 0) return;
        close(_go[1]);
        close(_report[0]);
        waitpid(_child, nullptr, 0);
    }

    SecondCopyReport Run() {
        _ran = true;
        char go = 1;
        EXPECT_EQ(write(_go[1], &go, 1), 1);
        close(_go[1]);
        SecondCopyReport report{};
        EXPECT_EQ(read(_report[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
        close(_report[0]);
        int status = 0;
        waitpid(_child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "second copy ended with status " << status;
        return report;
    }

private:
    [[noreturn]] void Play(const std::filesystem::path& file) {
        close(_go[1]);
        close(_report[0]);
        char go = 0;
        if (read(_go[0], &go, 1) != 1) _exit(2);
        SecondCopyReport report{};
        {
            PrefsStore store(file);
            report.state = store.State();
            report.coinsSeen = store.GetInt("COINS", -1);
            report.wrote = store.SetInt("COINS", 999);
        }
        _exit(write(_report[1], &report, sizeof report) == sizeof report ? 0 : 3);
    }

    int _go[2] = {-1, -1};
    int _report[2] = {-1, -1};
    pid_t _child = -1;
    bool _ran = false;
};

class PrefsSecondCopy : public testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path file = folder / "prefs.db";
    SecondCopy copy{file};  // started before the test opens anything
};

TEST_F(PrefsSecondCopy, PlaysOnTheSavedValuesAndWritesNothing) {
    PrefsStore first(file);
    ASSERT_EQ(first.State(), PrefsStore::SaveState::Saving);
    ASSERT_TRUE(first.SetInt("COINS", 5));
    ASSERT_TRUE(first.WaitForWrites());

    SecondCopyReport second = copy.Run();
    EXPECT_EQ(second.state, PrefsStore::SaveState::OtherCopy);
    EXPECT_EQ(second.coinsSeen, 5);
    EXPECT_TRUE(second.wrote) << "its writes stay in its own memory";

    EXPECT_EQ(first.GetInt("COINS"), 5);
    EXPECT_TRUE(first.SetInt("COINS", 6));
    EXPECT_TRUE(first.WaitForWrites());
    EXPECT_EQ(test::Query(file, "SELECT value FROM prefs WHERE key = 'COINS'"), (test::Rows{{"6"}}));
}

// The first copy has not written anything yet: the second makes no file of its own.
TEST_F(PrefsSecondCopy, MakesNoFileWhereTheFirstHasNoneYet) {
    SaveLock first(file);
    ASSERT_EQ(first.Outcome(), SaveLock::Result::Held);
    SecondCopyReport second = copy.Run();
    EXPECT_EQ(second.state, PrefsStore::SaveState::OtherCopy);
    EXPECT_EQ(second.coinsSeen, -1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrefsSecondCopy, TheSaveIsFreeAgainOnceTheFirstQuits) {
    {
        PrefsStore first(file);
        ASSERT_TRUE(first.SetInt("COINS", 5));
    }
    SecondCopyReport next = copy.Run();
    EXPECT_EQ(next.state, PrefsStore::SaveState::Saving);
    EXPECT_EQ(next.coinsSeen, 5);
    EXPECT_EQ(test::Query(file, "SELECT value FROM prefs WHERE key = 'COINS'"), (test::Rows{{"999"}}));
}

}  // namespace
}  // namespace cf
