/*
 * Keeps the preferences in a map in memory that answers the reads, and passes writes on to a
 * PrefsWriter when a file stands behind the store. Opening takes the lock, checks what is at the
 * path, loads the rows into the map and only then hands the connection to the writer. Where one of
 * these steps fails, the store goes on in memory, with a copy of the saved values if they can be
 * read. Setters and deletions change the map first and the writer second, so a read sees them
 * before they are committed. A null _writer means that nothing reaches a file.
 */
#include "engine/prefs/PrefsStore.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <system_error>
#include <utility>

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsWriter.h"
#include "engine/prefs/StoredNumber.h"

namespace cf {
namespace {

// An empty HOME counts as unset. The password database is asked next, and the current folder is
// the last resort, so the result is never an empty path because of a missing HOME.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

// OpenAt() returns true also when it has settled for a copy in memory, with the state that says
// why. Only false leads here to an empty store in state MemoryOnly.
PrefsStore::PrefsStore(const std::filesystem::path& path) {
    if (!OpenAt(path)) OpenInMemory();
}

PrefsStore PrefsStore::InMemory() {
    PrefsStore store;
    store.OpenInMemory();
    return store;
}

// Defaulted here rather than in the header, where PrefsWriter is only declared: destroying a
// unique_ptr's object needs the complete type.
PrefsStore::PrefsStore(PrefsStore&& other) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&& other) noexcept = default;

// Members end in reverse order of declaration, so _writer makes its last writes while _lock is
// still held.
PrefsStore::~PrefsStore() = default;

std::filesystem::path PrefsStore::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute())
        base = dataHome;
    else
        base = HomeFolder() / ".local" / "share";
    return base / "cellfront" / "prefs.db";
}

bool PrefsStore::OpenAt(const std::filesystem::path& path) {
    std::error_code ec;
    // A bare file name such as "prefs.db" has no parent, so there is no folder to make and ec
    // stays clear.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Errorf("Can't create the folder of the preferences store '{}': {}; saves are kept in memory only",
                    path.string(), ec.message());
        return false;
    }
    // Taken before the file is looked at, so that a second copy never judges (nor moves aside) a
    // file the first is writing.
    _lock = SaveLock(path);
    // Only Taken ends the opening here. When locking itself failed, the store still opens the file
    // and saves to it, after the warning below.
    if (_lock.Outcome() == SaveLock::Result::Taken) {
        OpenCopyOf(path, SaveState::OtherCopy, "another copy of the game is using it", true);
        return true;
    }
    if (_lock.Outcome() == SaveLock::Result::Failed)
        Log::Warningf("Can't lock the preferences store '{}' ({}: {}); a second copy of the game would not be noticed",
                      path.string(), SaveLock::FileFor(path).string(), _lock.Error());

    // symlink_status() looks at the link itself and status() at what it points to, so a link whose
    // target is missing shows as a symlink in the first and as not existing in the second. A path
    // with nothing at it passes both checks below and goes on to PrefsFile::Open().
    auto linkStatus = std::filesystem::symlink_status(path, ec);
    auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_symlink(linkStatus) && !std::filesystem::exists(status)) {
        // The save may be on a drive that is not mounted now; a new file at the link's target
        // would hide it when it comes back.
        std::error_code ignored;
        OpenCopyOf(path, SaveState::Unavailable,
                   "it links to '" + std::filesystem::read_symlink(path, ignored).string() + "', which is missing", false);
        return true;
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        OpenCopyOf(path, SaveState::Unavailable, "it is not a file", false);
        return true;
    }

    auto opened = PrefsFile::Open(path);
    if (opened.failure == PrefsFile::Failure::Unavailable) {
        OpenCopyOf(path, SaveState::Unavailable, opened.reason, true);
        return true;
    }
    // Damaged is the only failure that moves the file; Unavailable has returned above, since such
    // a file may be whole and usable later.
    if (opened.failure == PrefsFile::Failure::Damaged) {
        std::string error;
        auto aside = PrefsFile::MoveAside(path, error);
        if (!aside) {
            Log::Errorf("The preferences store '{}' can't be used ({}) nor moved aside ({}); saves are kept in memory only",
                        path.string(), opened.reason, error);
            // Not readable, because values from a file found damaged are not to be played on; the
            // run starts from the defaults.
            OpenCopyOf(path, SaveState::Unavailable, opened.reason, false);
            return true;
        }
        Log::Errorf("The preferences store '{}' can't be used ({}); it was moved to '{}' and a fresh store is made",
                    path.string(), opened.reason, aside->string());
        // The damaged file is out of the way now, so the same call makes a new store at the path.
        // If that fails too, false sends the constructor to an empty store in memory.
        opened = PrefsFile::Open(path);
        if (opened.failure != PrefsFile::Failure::None) {
            Log::Errorf("Can't make a fresh preferences store '{}' ({}); saves are kept in memory only", path.string(),
                        opened.reason);
            return false;
        }
    }
    std::string error;
    // The values are read before the writer exists, because from then on the connection belongs to
    // the writer and its thread.
    if (!LoadValues(opened.db.get(), error)) {
        // Closes this connection before OpenCopyOf() goes to the same file again by its path.
        opened.db.reset();
        OpenCopyOf(path, SaveState::Unavailable, "it can't be read: " + error, true);
        return true;
    }
    // Must come before Where() below, which would otherwise give the writer " (in memory)" as its
    // name in the log. If the thread can't start, OpenCopyOf() clears the path again.
    _path = path;
    try {
        _writer = std::make_unique<PrefsWriter>(std::move(opened.db), Where());
    } catch (const std::system_error& failure) {
        OpenCopyOf(path, SaveState::Unavailable, std::string("no thread can be started to write it: ") + failure.what(),
                   true);
        return true;
    }
    _state = SaveState::Saving;
    return true;
}

// Plays on what can be read of the file, in memory; the file itself is not written.
void PrefsStore::OpenCopyOf(const std::filesystem::path& path, SaveState state, const std::string& why, bool readable) {
    // Comes first because it sets the state to MemoryOnly and empties the map; the real state and
    // the copied values are put in after it.
    OpenInMemory();
    _state = state;
    std::string error = "there is nothing to read";
    std::error_code ignored;
    // Empty means that nothing could be read, while 0 means a readable file without values; the
    // two give different messages below.
    std::optional<int> copied;
    if (readable && std::filesystem::exists(path, ignored)) {
        // SQLite reads the file into a database in memory, which is then read as a file would be.
        auto copy = PrefsFile::OpenInMemory();
        if (!copy.db) error = copy.reason;
        if (copy.db) copied = PrefsFile::CopyInto(copy.db.get(), path, error);
        // A failed LoadValues() leaves the map empty, so the count is dropped too and the log
        // speaks of defaults, not of a copy.
        if (copied && !LoadValues(copy.db.get(), error)) copied.reset();
    }
    if (copied)
        Log::Errorf("The preferences store '{}' can't be written ({}); it is left as it is, and this run plays on a "
                    "copy of its {} value(s), kept in memory only",
                    path.string(), why, *copied);
    else
        Log::Errorf("The preferences store '{}' can't be used ({}); it is left as it is, and this run starts from the "
                    "defaults, kept in memory only ({})",
                    path.string(), why, error);
}

// Resetting the writer joins its thread and makes its last attempt to write. _lock is not touched,
// so a lock already held stays held.
void PrefsStore::OpenInMemory() {
    _writer.reset();
    _values.clear();
    _path.clear();
    _state = SaveState::MemoryOnly;
}

// The text brings its own leading space, so messages can put it straight after the word "store" in
// either case.
std::string PrefsStore::Where() const { return _path.empty() ? std::string(" (in memory)") : " '" + _path.string() + "'"; }

PrefsStore::SaveState PrefsStore::State() const {
    // Retrying is worked out at each call and not stored, so the state goes back to Saving by
    // itself once the kept writes land.
    return _state == SaveState::Saving && _writer && _writer->Failing() ? SaveState::Retrying : _state;
}

PrefsStore::StoredCell PrefsStore::StoredCell::Of(const PrefsValue& value) {
    StoredCell cell;
    if (auto integer = std::get_if<std::int32_t>(&value)) {
        cell.type = Type::Integer;
        cell.integer = *integer;
    } else if (auto real = std::get_if<float>(&value)) {
        // NaN has no REAL form in SQLite: the file holds NULL, and so does the value in memory.
        cell.type = std::isnan(*real) ? Type::Null : Type::Real;
        // Widening to double is exact, so 0.1f is held as about 0.100000001490116 and GetFloat()
        // casts it back to the same float. The writer binds the same double.
        cell.real = static_cast<double>(*real);
    } else if (auto text = std::get_if<std::string>(&value)) {
        cell.type = Type::Text;
        cell.text = *text;
    }
    return cell;
}

bool PrefsStore::LoadValues(sqlite3* db, std::string& error) {
    _values.clear();
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> all(raw, sqlite3_finalize);
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (!key) continue;
        StoredCell& cell = _values[key];
        switch (sqlite3_column_type(raw, 1)) {
            case SQLITE_INTEGER:
                cell.type = StoredCell::Type::Integer;
                cell.integer = sqlite3_column_int64(raw, 1);
                break;
            case SQLITE_FLOAT:
                cell.type = StoredCell::Type::Real;
                cell.real = sqlite3_column_double(raw, 1);
                break;
            case SQLITE_TEXT:
                cell.type = StoredCell::Type::Text;
                // The length comes from SQLite and not from a terminating zero, so a text with
                // zero bytes inside is kept whole.
                cell.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(raw, 1)));
                break;
            // Only the type is kept, not the bytes: HasKey() finds the key, and a typed read
            // reports it and gives the default.
            case SQLITE_BLOB: cell.type = StoredCell::Type::Blob; break;
            default: cell.type = StoredCell::Type::Null; break;
        }
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_DONE) return true;
    // The message is taken while the statement is still alive, before another call on the
    // connection can replace it. Rows read so far are dropped, so a failed load never leaves half
    // a save in memory.
    error = sqlite3_errmsg(db);
    _values.clear();
    return false;
}

// The common path of setters and DeleteKey(), with std::monostate meaning deletion. A deletion
// goes to the writer even when the key is not in memory.
bool PrefsStore::Put(std::string_view key, PrefsValue value) {
    auto found = _values.find(key);
    if (std::holds_alternative<std::monostate>(value)) {
        if (found != _values.end()) _values.erase(found);
    } else if (found != _values.end()) {
        found->second = StoredCell::Of(value);
    } else {
        _values.emplace(std::string(key), StoredCell::Of(value));
    }
    if (!_writer) return true;
    // Comes after the map is updated, because the value is moved away here.
    _writer->Put(key, std::move(value));
    return !_writer->Failing();
}

bool PrefsStore::Checkpoint() { return !_writer || _writer->Checkpoint(); }

bool PrefsStore::WritePending() {
    if (!_writer) return true;
    _writer->Send();
    // Send() does not wait, so this tells how earlier attempts went, not the batch just sent.
    // WaitForWrites() gives the answer for that one.
    return !_writer->Failing();
}

bool PrefsStore::WaitForWrites() { return !_writer || _writer->Wait(); }

template <class OnValue>
void PrefsStore::Read(std::string_view key, OnValue onValue) const {
    // A missing key never calls onValue, which is why the getters set their result to the default
    // beforehand and no warning is logged.
    if (auto found = _values.find(key); found != _values.end()) onValue(found->second);
}

bool PrefsStore::SetInt(std::string_view key, std::int32_t value) { return Put(key, value); }

bool PrefsStore::SetFloat(std::string_view key, float value) { return Put(key, value); }

bool PrefsStore::SetString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }

// A whole number written as a real or a text (a save edited by hand or by an older tool) is
// still the number.
std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::int32_t result = defaultValue;
    Read(key, [&](const StoredCell& cell) {
        // Stays empty for a null, a blob or a number that does not fit: an INTEGER of 3000000000
        // is above 2147483647, so it is reported and the default returned.
        std::optional<std::int32_t> value;
        if (cell.type == StoredCell::Type::Integer && cell.integer >= std::numeric_limits<std::int32_t>::min() &&
            cell.integer <= std::numeric_limits<std::int32_t>::max())
            value = static_cast<std::int32_t>(cell.integer);
        if (cell.type == StoredCell::Type::Real) value = StoredNumber::IntegralInt32(cell.real);
        if (cell.type == StoredCell::Type::Text) value = StoredNumber::ParseInt32(cell.text);
        if (!value) return ReportUnreadable(key, "a whole number in range");
        result = *value;
    });
    return result;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    Read(key, [&](const StoredCell& cell) {
        // Stricter than GetInt(): a 7 stored as INTEGER is reported and gives the default, and
        // only a REAL is taken.
        if (cell.type != StoredCell::Type::Real) return ReportUnreadable(key, "a number");
        // A REAL beyond float's range (written by something else) has no float value.
        if (std::isfinite(cell.real) && std::fabs(cell.real) > std::numeric_limits<float>::max())
            return ReportUnreadable(key, "a number in range");
        result = static_cast<float>(cell.real);
    });
    return result;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    Read(key, [&](const StoredCell& cell) {
        if (cell.type != StoredCell::Type::Text) return ReportUnreadable(key, "a text");
        result.assign(cell.text);
    });
    return result;
}

// A value of another kind was written by something else (or by hand); the caller's default
// stands in for it and the stored value is left as it is.
void PrefsStore::ReportUnreadable(std::string_view key, std::string_view wanted) const {
    Log::Warningf("The preferences store{} holds '{}' as something other than {}; the default is used", Where(), key,
                  wanted);
}

// Looks at presence only, so a key set to NaN, held as Null, is found although GetFloat() gives
// the default for it.
bool PrefsStore::HasKey(std::string_view key) const {
    bool found = false;
    Read(key, [&](const StoredCell&) { found = true; });
    return found;
}

std::vector<std::pair<std::string, PrefsValue>> PrefsStore::Entries() const {
    std::vector<std::pair<std::string, PrefsValue>> entries;
    for (const auto& [key, cell] : _values) {
        // Each value is listed in its stored kind, so a text "7" comes out as a string although
        // GetInt() would read it as 7. An integer beyond 32 bits matches no branch and is skipped.
        if (cell.type == StoredCell::Type::Integer && cell.integer >= std::numeric_limits<std::int32_t>::min() &&
            cell.integer <= std::numeric_limits<std::int32_t>::max())
            entries.emplace_back(key, static_cast<std::int32_t>(cell.integer));
        else if (cell.type == StoredCell::Type::Real && !(std::fabs(cell.real) > std::numeric_limits<float>::max()))
            entries.emplace_back(key, static_cast<float>(cell.real));
        else if (cell.type == StoredCell::Type::Text)
            entries.emplace_back(key, cell.text);
    }
    return entries;
}

bool PrefsStore::DeleteKey(std::string_view key) { return Put(key, std::monostate{}); }

bool PrefsStore::DeleteAll() {
    _values.clear();
    if (!_writer) return true;
    // One request stands for all keys. The writer deletes the rows before it makes the values
    // gathered with it, so what is set after this call survives.
    _writer->ClearAll();
    return !_writer->Failing();
}

}  // namespace cf
