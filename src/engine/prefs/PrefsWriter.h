#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/prefs/PendingWrites.h"
#include "engine/prefs/PrefsFile.h"

struct sqlite3_stmt;

namespace cf {

// The one connection to a preferences file and the thread that writes through it, so that no
// frame ever waits for the disk: a write is handed over in a moment and committed on the
// thread, together with whatever else was handed over meanwhile, in one transaction. Writes
// land in the order they were made; a transaction lands whole or not at all.
//
// A write that fails (disk full, another process holding the write lock) is kept with every
// later one and tried again, without waiting for the lock, at every request (Send() once a
// frame) and at the end. The log says when they fail, when they land and, at the end, which
// were lost.
//
// Made and used on the main thread; nothing here calls back into it.
class PrefsWriter {
public:
    // Takes the connection (a sound, open store in WAL mode); `where` names it in the log.
    PrefsWriter(PrefsFile::Db db, std::string where);
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;
    // Writes what is still handed over or kept, waiting a little for another process's lock,
    // and closes the file (which copies the WAL into it).
    ~PrefsWriter();

    // Hands a value over (std::monostate deletes the key); it waits for the next Send(). Takes a
    // lock the thread holds only to take the values, and makes no system call.
    void Put(std::string_view key, PrefsValue value);
    // Hands over the deletion of every key.
    void ClearAll();
    // Asks the thread to write everything handed over since the last request, in one
    // transaction, and to try the kept writes again; returns at once. Costs nothing when there
    // is neither.
    void Send();
    // Sends, and waits until the writes are in and the WAL is copied into the file itself (as
    // far as no reader in another process needs it). True when every write is in the file.
    bool Checkpoint();
    // Sends, and waits until everything asked for so far has been tried. True when every write
    // is in the file.
    bool Wait();
    // True while failed writes are kept.
    bool Failing() const { return _failing.load(std::memory_order_acquire); }

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    bool Prepare();
    void Run();
    bool AskAndWait(bool checkpoint);
    // Counts a request, with _mutex held; returns its number.
    std::uint64_t Ask();
    bool Land(int busyTimeoutMs);
    bool Commit(const PendingWrites& writes, int busyTimeoutMs);
    int Step(std::string_view key, const PrefsValue& value);
    void CheckpointNow();
    void Finish();

    PrefsFile::Db _db;
    const std::string _where;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
    int _commitsSinceCheckpoint = 0;  // thread only

    mutable std::mutex _mutex;
    std::condition_variable _work;  // something to do for the thread
    std::condition_variable _done;  // the thread has tried what it was asked
    // Guarded by _mutex:
    PendingWrites _handedOver;        // newer than _kept
    bool _unsent = false;             // something handed over since the last request
    std::uint64_t _asked = 0;         // requests (sends, checkpoints, waits) made so far
    std::uint64_t _tried = 0;         // requests the thread has carried out
    bool _checkpointAsked = false;
    bool _stopping = false;
    std::atomic<bool> _failing = false;
    PendingWrites _kept;  // taken by the thread and not yet in the file (thread only)

    std::thread _thread;  // last: starts once everything above is made
};

}  // namespace cf
