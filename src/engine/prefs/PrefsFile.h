#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

// Opening, checking and setting aside the file behind a PrefsStore.
namespace cf::PrefsFile {

struct DbCloser {
    void operator()(sqlite3* db) const;
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

// Why a file could not be opened as a preferences store.
enum class Failure {
    None,
    Unusable,  // not a database, another schema, damaged, unreadable: move it aside
    InUse,     // locked by another process: leave it alone
};

struct Opened {
    Db db;                         // set when Failure::None
    Failure failure = Failure::None;
    std::string reason;            // for the log, when failed
};

// Opens `path` (creating an empty store when there is no file) and checks that it is a sound
// preferences store: readable, writable, exactly our one table, passing the integrity check.
// Only then is it switched to WAL, so a file that fails is left as it was found.
Opened Open(const std::filesystem::path& path);

// An in-memory store with the same table.
Opened OpenInMemory();

// Renames `path` and its -wal and -shm files to "<path>.corrupt-YYYYMMDD-HHMMSS", with "-2",
// "-3", ... added when that name is taken. Returns the new name, or nothing when the rename
// failed (then `error` says why). Never deletes anything.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error);

}  // namespace cf::PrefsFile
