#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFile.h"

struct sqlite3_stmt;

namespace cf {

// The player's preferences: 32-bit integers, floats and strings under text keys, kept in one
// SQLite table `prefs(key TEXT PRIMARY KEY, value)` (integers as INTEGER, floats as REAL,
// strings as TEXT), so `sqlite3 FILE "select key, value from prefs"` shows a save.
//
// Every Set/Delete is its own committed transaction before it returns (WAL journal,
// synchronous=NORMAL): a process killed at any moment leaves a valid file that holds every
// write that had returned. NORMAL is enough for that because a WAL commit is in the OS once
// write() returns; only a power cut may lose the last commits, and even then the file stays
// valid. FULL would add an fsync per write, which costs milliseconds on ordinary disks.
//
// Opening never fails. A file that can't be used (not a database, another schema, a failed
// integrity check, an I/O error, read-only) is reported with Log::Error, moved aside as
// "<file>.corrupt-YYYYMMDD-HHMMSS[-N]" together with its -wal and -shm, and a fresh store is
// made in its place. When no store can be made at the path, the store lives in memory only,
// so the game still runs, without saves.
//
// Reads of a key stored with another type (GetInt of a REAL or TEXT, and so on) give the
// default, as a missing key does; so does an INTEGER outside the 32-bit range. Unlike a missing
// key, such a value is reported as a warning naming the key (a save edited or damaged from
// outside), and it stays in the store untouched.
//
// A failed write (disk full, locked, read-only) is logged with the key and returns false;
// the key keeps its previous value. Nothing is thrown.
//
// Main thread only. Not copyable; movable (the moved-from store is empty and must not be used).
class PrefsStore {
public:
    // Opens or creates the store at `path`, creating its folder.
    explicit PrefsStore(const std::filesystem::path& path);
    // A store that lives in memory only (for tests and as the last fallback).
    static PrefsStore InMemory();

    PrefsStore(PrefsStore&& other) noexcept;
    PrefsStore& operator=(PrefsStore&& other) noexcept;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore();

    // $XDG_DATA_HOME/cellfront/prefs.db, or ~/.local/share/cellfront/prefs.db when
    // XDG_DATA_HOME is unset, empty or not absolute.
    static std::filesystem::path DefaultPath();

    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // The file behind the store; empty when it lives in memory.
    const std::filesystem::path& Path() const { return _path; }
    bool IsInMemory() const { return _path.empty(); }

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    PrefsStore() = default;

    bool OpenAt(const std::filesystem::path& path);
    bool Adopt(PrefsFile::Opened opened, const std::filesystem::path& path);
    void OpenInMemory();
    bool Prepare();
    template <class Bind>
    bool Write(sqlite3_stmt* statement, std::string_view key, Bind bind);
    template <class OnValue>
    void Read(std::string_view key, OnValue onValue) const;
    std::string Where() const;
    void ReportUnreadable(std::string_view key, std::string_view wanted) const;

    std::filesystem::path _path;
    PrefsFile::Db _db;
    Statement _upsert;
    Statement _select;
    Statement _delete;
    Statement _deleteAll;
};

}  // namespace cf
