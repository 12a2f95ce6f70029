#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PendingWrites.h"
#include "engine/prefs/SaveLock.h"

struct sqlite3;

namespace cf {

class PrefsWriter;

// The player's preferences: 32-bit integers, floats and strings under text keys, kept in one
// SQLite table `prefs(key TEXT PRIMARY KEY, value)` (integers as INTEGER, floats as REAL,
// strings as TEXT), so `sqlite3 FILE "select key, value from prefs"` shows a save.
//
// Reads come from the values in memory, loaded once at open, so they never touch the disk.
// Writes are handed to a PrefsWriter, whose thread commits them (WAL journal,
// synchronous=NORMAL), so a frame never waits for the disk: the writes made since the last
// WritePending() (once a frame) go together in one transaction, a moment after that call. A
// process killed at any moment loses at most the writes made since about the last
// WritePending(), never anything a checkpoint, WaitForWrites() or the store's end had seen in
// the file, and leaves a valid file; writes land in the order they were made. NORMAL is enough
// for that because a WAL commit is in the OS once write() returns; only a power cut may lose
// the last commits, and even then the file stays valid. The values in memory are the store's:
// the file is not read again while the store lives, so what another program writes into it
// meanwhile is not seen (and is overwritten by the store's next write of the same key).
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
// A write that fails (disk full, another process holding the write lock) is logged with the key
// and kept: reads see it, State() says Retrying, and it is written again, with everything else
// kept, at every WritePending() (once a frame) and when the store is destroyed. The log says
// when they land, or at the end which were lost. Nothing is thrown.
//
// Main thread only (the writer's thread is its own business). Not copyable; movable (the
// moved-from store is empty and must not be used).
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
    // Writes what is still handed over or kept, waiting a little for another process's lock,
    // and closes the file: at quit everything is in the file itself.
    ~PrefsStore();

    // $XDG_DATA_HOME/cellfront/prefs.db, or ~/.local/share/cellfront/prefs.db when
    // XDG_DATA_HOME is unset, empty or not absolute.
    static std::filesystem::path DefaultPath();

    // Reads see the value at once. False while earlier writes are failing and kept (this one is
    // kept with them); true otherwise, the value being on its way to the file.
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

    // Sends the writes made since the last call to the writer's thread, which makes them in one
    // transaction, and asks for the values kept from failed writes to be written again, without
    // waiting for another process's lock; returns at once. The game calls it at the end of every
    // frame (and Checkpoint(), WaitForWrites() and the end send too). Costs nothing when there
    // is nothing to send. False while writes are failing and kept.
    bool WritePending();

    // Waits until every write made so far is in and the writes gathered in the WAL are copied
    // into the file itself. That costs milliseconds (it syncs), so SQLite is not left to do it
    // at some write of its choosing: the game calls this at calm moments (a level's end, a
    // pause), after which everything is in the file itself; the writer does it on its own only
    // when very many writes have gathered, and closing the file does it at quit. True when
    // every write is in the file (or there is no file).
    bool Checkpoint();

    // Waits until every write and checkpoint asked for so far has been made or has failed. True
    // when every write is in the file (also when there is no file).
    bool WaitForWrites();

    SaveState State() const;
    // The file behind the store; empty when it lives in memory (also as a copy of a file).
    const std::filesystem::path& Path() const { return _path; }
    bool IsInMemory() const { return _path.empty(); }

private:
    // A value as stored, of whichever SQLite type it has (another program may have written any).
    struct StoredCell {
        enum class Type { Null, Integer, Real, Text, Blob };
        Type type = Type::Null;
        std::int64_t integer = 0;
        double real = 0.0;
        std::string text;

        static StoredCell Of(const PrefsValue& value);
    };

    PrefsStore() = default;

    bool OpenAt(const std::filesystem::path& path);
    void OpenCopyOf(const std::filesystem::path& path, SaveState state, const std::string& why, bool readable);
    void OpenInMemory();
    // Reads every row of the store `db` into the values in memory; false with `error` when it can't.
    bool LoadValues(sqlite3* db, std::string& error);
    bool Put(std::string_view key, PrefsValue value);
    template <class OnValue>
    void Read(std::string_view key, OnValue onValue) const;
    std::string Where() const;
    void ReportUnreadable(std::string_view key, std::string_view wanted) const;

    std::filesystem::path _path;
    SaveState _state = SaveState::MemoryOnly;
    SaveLock _lock;
    std::map<std::string, StoredCell, std::less<>> _values;  // what reads see
    std::unique_ptr<PrefsWriter> _writer;  // only while saving to the file; ends before the lock
};

}  // namespace cf
