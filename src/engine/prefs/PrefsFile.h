#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

// Opening, checking and setting aside the file behind a PrefsStore.
namespace cf::PrefsFile {

// How long a write waits for another process that holds the write lock (the sqlite3 tool, a
// backup) before it counts as failed. Short: the game's main thread is waiting.
constexpr int BUSY_TIMEOUT_MS = 50;

struct DbCloser {
    void operator()(sqlite3* db) const;
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

// Why a file could not be opened as a preferences store.
enum class Failure {
    None,
    Damaged,      // proven not to be a sound store: not a database, another schema, failed integrity
    Unavailable,  // can't be used now (read-only, disk full, I/O error, locked): leave it alone
};

struct Opened {
    Db db;                         // set when Failure::None
    Failure failure = Failure::None;
    std::string reason;            // for the log, when failed
};

// Opens `path` (creating an empty store when there is no file) and checks that it is a sound
// preferences store: readable, writable, exactly our one table, passing the integrity check.
// Only then is it switched to WAL, so a file that fails is left as it was found (a new, empty
// file has nothing to check and is switched first). The WAL is never checkpointed by SQLite on
// its own; the caller does it (sqlite3_wal_checkpoint_v2). A failure is
// Damaged only when the file itself proves it; anything the disk or the system may mend
// (permissions, space, I/O errors, locks) is Unavailable.
Opened Open(const std::filesystem::path& path);

// An in-memory store with the same table.
Opened OpenInMemory();

// Copies every row of the store at `path` into the in-memory store `db`, reading the file
// without writing to it (nor to its -wal and -shm). Returns the number of rows copied, or
// nothing when the file can't be read (then `error` says why).
std::optional<int> CopyInto(sqlite3* db, const std::filesystem::path& path, std::string& error);

// Renames `path` and its -wal and -shm files to "<path>.corrupt-YYYYMMDD-HHMMSS", with "-2",
// "-3", ... added when that name is taken. Returns the new name, or nothing when the rename
// failed (then `error` says why). Never deletes anything.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error);

}  // namespace cf::PrefsFile
