#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PendingWrites.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/SaveLock.h"

struct sqlite3_stmt;

namespace cf {

// The player's preferences: 32-bit integers, floats and strings under text keys, kept in one
// SQLite table `prefs(key TEXT PRIMARY KEY, value)` (integers as INTEGER, floats as REAL,
// strings as TEXT), so `sqlite3 FILE "select key, value from prefs"` shows a save.
//
// Every Set/Delete is its own committed transaction before it returns (WAL journal,
// synchronous=NORMAL): a process killed at any moment leaves a valid file that holds every
// write that had returned true. NORMAL is enough for that because a WAL commit is in the OS
// once write() returns; only a power cut may lose the last commits, and even then the file
// stays valid. FULL would add an fsync per write, which costs milliseconds on ordinary disks.
//
// Opening never fails, and a save is never lost on the way:
// - While the store lives it holds a lock beside the file ("<file>.lock"). A second copy of the
//   game on the same file finds it taken: it plays on a copy of the saved values in memory and
//   writes nothing (State() OtherCopy).
// - A file proven damaged (not a database, another schema, a failed integrity check) is
//   reported with Log::Error, moved aside as "<file>.corrupt-YYYYMMDD-HHMMSS[-N]" together with
//   its -wal and -shm, and a fresh store is made in its place.
// - A file that can't be used now for any other reason (read-only, disk full, an I/O error, a
//   link to a missing file, not a file) is left exactly as it is: the store plays on a copy of
//   what can be read of it in memory and writes nothing to it (State() Unavailable).
// - When no store can be made at the path at all, it lives in memory only, so the game still
//   runs, without saves.
//
// Reads of a key stored with another type give the default, as a missing key does; so does a
// number outside the 32-bit range. Unlike a missing key, such a value is reported as a warning
// naming the key (a save edited or damaged from outside), and it stays in the store untouched.
// GetInt also takes a whole number stored as a real (7.0) or as a text ("7").
//
// A write that fails (disk full, another process holding the write lock) is logged with the key,
// returns false and is kept: reads see it, and it is written again, with everything else kept,
// at the next write, at every WritePending() (once a frame) and when the store is destroyed.
// The log says when they land, or at the end which were lost. Nothing is thrown.
//
// Main thread only. Not copyable; movable (the moved-from store is empty and must not be used).
class PrefsStore {
public:
    // Whether writes reach the file, for a notice to the player.
    enum class SaveState {
        Saving,       // every write is in the file
        MemoryOnly,   // made to live in memory (InMemory(), or no store could be made at the path)
        OtherCopy,    // another copy of the game has the file: this one saves nothing
        Unavailable,  // the file can't be written now and is left alone: nothing is saved
        Retrying,     // writes have failed; they are kept and made again
    };

    // Opens or creates the store at `path`, creating its folder.
    explicit PrefsStore(const std::filesystem::path& path);
    // A store that lives in memory only (for tests and as the last fallback).
    static PrefsStore InMemory();

    PrefsStore(PrefsStore&& other) noexcept;
    PrefsStore& operator=(PrefsStore&& other) noexcept;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    // Writes what is still pending, waiting a little for another process's lock.
    ~PrefsStore();

    // $XDG_DATA_HOME/cellfront/prefs.db, or ~/.local/share/cellfront/prefs.db when
    // XDG_DATA_HOME is unset, empty or not absolute.
    static std::filesystem::path DefaultPath();

    // True when the value is in the store now; false when it is kept to be written again.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    // Every key with the value a read of it gives now (pending writes included), in key order;
    // a value no typed read could give (an integer beyond 32 bits, a blob) is left out.
    std::vector<std::pair<std::string, PrefsValue>> Entries() const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Writes the values kept from failed writes, without waiting for another process's lock.
    // Cheap when nothing is pending. True when nothing is pending any more.
    bool WritePending();

    // Copies the writes gathered in the WAL into the file itself. That costs milliseconds (it
    // syncs), so SQLite is not left to do it inside some write in the middle of play: the game
    // calls this at calm moments (a level's end, a pause); the store does it itself only when
    // very many writes have gathered, and closing the file does it at quit. Nothing is lost
    // between two checkpoints: a write is in the WAL once it has returned true. True when the
    // WAL is all in the file (or there is no file).
    bool Checkpoint();

    SaveState State() const;
    // The file behind the store; empty when it lives in memory (also as a copy of a file).
    const std::filesystem::path& Path() const { return _path; }
    bool IsInMemory() const { return _path.empty(); }

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    // A value to write, not owned (std::monostate deletes the key).
    using ValueView = std::variant<std::monostate, std::int32_t, float, std::string_view>;
    struct StoredCell;

    PrefsStore() = default;

    bool OpenAt(const std::filesystem::path& path);
    void OpenCopyOf(const std::filesystem::path& path, SaveState state, const std::string& why, bool readable);
    void OpenInMemory();
    bool Prepare();
    bool Put(std::string_view key, ValueView value);
    int Step(std::string_view key, ValueView value);
    int StepDeleteAll();
    bool Flush(int busyTimeoutMs);
    // Counts a committed write toward the next checkpoint; true.
    bool Written();
    void ReportFailedWrite(std::string_view key) const;
    template <class OnValue>
    void Read(std::string_view key, OnValue onValue) const;
    std::string Where() const;
    void ReportUnreadable(std::string_view key, std::string_view wanted) const;

    std::filesystem::path _path;
    SaveState _state = SaveState::MemoryOnly;
    SaveLock _lock;
    PendingWrites _pending;
    PrefsFile::Db _db;
    int _writesSinceCheckpoint = 0;
    Statement _upsert;
    Statement _select;
    Statement _delete;
    Statement _deleteAll;
};

}  // namespace cf
