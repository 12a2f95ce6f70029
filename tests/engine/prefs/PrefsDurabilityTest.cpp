#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestFiles.h"

namespace cf {
namespace {

constexpr int MAX_WRITES = 1'000'000;
// Writes made between two waits for the file, so that a kill finds several on their way.
constexpr int WRITES_PER_WAIT = 5;

// Child side: writes "key-N" = N from `first` on; after every few writes it waits for them to
// be in the file and only then reports the last N through `ack`. Never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int first, int ack) {
    PrefsStore store(file);
    for (int n = first; n < first + MAX_WRITES; ++n) {
        if (!store.SetInt("key-" + std::to_string(n), n)) _exit(2);
        if ((n - first) % WRITES_PER_WAIT != WRITES_PER_WAIT - 1) continue;
        if (!store.WaitForWrites()) _exit(2);
        if (write(ack, &n, sizeof n) != sizeof n) _exit(3);
    }
    _exit(0);
}

// Starts a writer, kills it with SIGKILL once `acknowledged` writes have come back, and
// returns the highest write it acknowledged before it died (or -1).
int KillWriterAfter(const std::filesystem::path& file, int first, int acknowledged) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return -1;
    }
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, first, fds[1]);
    }
    close(fds[1]);
    int last = -1, n = 0, seen = 0;
    while (read(fds[0], &n, sizeof n) == sizeof n) {
        last = n;
        if (++seen == acknowledged) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;
    return last;
}

// Rounds of different lengths kill the writer in different phases, the later ones also
// around the writer's own checkpoint; each round continues on what the last one left. Writes
// still on their way may be lost, but only the latest: they land in order.
TEST(PrefsDurability, KilledWriterLosesNoAcknowledgedWriteAndLeavesAValidFile) {
    test::TempFolder folder;
    auto file = folder / "prefs.db";
    int next = 0;
    for (int acknowledged : {1, 37, 1200, 2500}) {
        SCOPED_TRACE(acknowledged);
        int last = KillWriterAfter(file, next, acknowledged);
        ASSERT_GE(last, next + acknowledged - 1);

        EXPECT_EQ(test::Query(file, "PRAGMA integrity_check"), (test::Rows{{"ok"}}));
        PrefsStore store(file);
        ASSERT_FALSE(store.IsInMemory());
        int missing = 0;
        for (int n = 0; n <= last; ++n)
            if (store.GetInt("key-" + std::to_string(n), -1) != n) ++missing;
        EXPECT_EQ(missing, 0) << "of " << last + 1 << " acknowledged writes";
        int landed = 0;
        while (store.HasKey("key-" + std::to_string(landed))) ++landed;
        EXPECT_EQ(store.Entries().size(), static_cast<std::size_t>(landed)) << "a write landed after one that was lost";
        next = landed;
    }
    EXPECT_TRUE(folder.Matching("prefs.db.corrupt-").empty());
}

}  // namespace
}  // namespace cf
