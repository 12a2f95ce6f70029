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
#include "engine/prefs/StoredNumber.h"

namespace cf {
namespace {

// Puts a statement back to its unbound, reset state when a call is done with it; a select left
// stepped would hold a read transaction open and keep the WAL from being checkpointed.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }

private:
    sqlite3_stmt* _statement;
};

// The statement only reads the key while it runs, so SQLite need not copy it.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

// At quit the pending writes may wait this long for another process's write lock.
constexpr int QUIT_BUSY_TIMEOUT_MS = 500;

// Writes after which the store checkpoints by itself, for a game that never comes to a calm
// moment; a write is one or two pages of the WAL.
constexpr int WRITES_BEFORE_FORCED_CHECKPOINT = 2000;

}  // namespace

void PrefsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// A stored value as a read sees it, from the file or from the pending writes.
struct PrefsStore::StoredCell {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string_view text;

    static StoredCell FromColumn(sqlite3_stmt* statement) {
        StoredCell cell;
        cell.type = sqlite3_column_type(statement, 0);
        if (cell.type == SQLITE_INTEGER) cell.integer = sqlite3_column_int64(statement, 0);
        if (cell.type == SQLITE_FLOAT) cell.real = sqlite3_column_double(statement, 0);
        if (cell.type == SQLITE_TEXT) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (text) cell.text = std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        return cell;
    }
    static StoredCell FromPending(const PrefsValue& value) {
        StoredCell cell;
        if (auto integer = std::get_if<std::int32_t>(&value)) {
            cell.type = SQLITE_INTEGER;
            cell.integer = *integer;
        } else if (auto real = std::get_if<float>(&value)) {
            cell.type = SQLITE_FLOAT;
            cell.real = static_cast<double>(*real);
        } else if (auto text = std::get_if<std::string>(&value)) {
            cell.type = SQLITE_TEXT;
            cell.text = *text;
        }
        return cell;
    }
};

PrefsStore::PrefsStore(const std::filesystem::path& path) {
    if (!OpenAt(path)) OpenInMemory();
}

PrefsStore PrefsStore::InMemory() {
    PrefsStore store;
    store.OpenInMemory();
    return store;
}

PrefsStore::PrefsStore(PrefsStore&& other) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&& other) noexcept = default;

PrefsStore::~PrefsStore() {
    if (!_db || _pending.Empty()) return;
    // At quit a short wait for another process's lock is worth it: it is the last chance.
    if (!Flush(QUIT_BUSY_TIMEOUT_MS))
        Log::Errorf("The preferences store{} could not save {} value(s), which are lost: {}", Where(), _pending.Count(),
                    _pending.Keys());
}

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
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Errorf("Can't create the folder of the preferences store '{}': {}; saves are kept in memory only",
                    path.string(), ec.message());
        return false;
    }
    // Taken before the file is looked at, so that a second copy never judges (nor moves aside) a
    // file the first is writing.
    _lock = SaveLock(path);
    if (_lock.Outcome() == SaveLock::Result::Taken) {
        OpenCopyOf(path, SaveState::OtherCopy, "another copy of the game is using it", true);
        return true;
    }
    if (_lock.Outcome() == SaveLock::Result::Failed)
        Log::Warningf("Can't lock the preferences store '{}' ({}: {}); a second copy of the game would not be noticed",
                      path.string(), SaveLock::FileFor(path).string(), _lock.Error());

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
    if (opened.failure == PrefsFile::Failure::Damaged) {
        std::string error;
        auto aside = PrefsFile::MoveAside(path, error);
        if (!aside) {
            Log::Errorf("The preferences store '{}' can't be used ({}) nor moved aside ({}); saves are kept in memory only",
                        path.string(), opened.reason, error);
            OpenCopyOf(path, SaveState::Unavailable, opened.reason, false);
            return true;
        }
        Log::Errorf("The preferences store '{}' can't be used ({}); it was moved to '{}' and a fresh store is made",
                    path.string(), opened.reason, aside->string());
        opened = PrefsFile::Open(path);
        if (opened.failure != PrefsFile::Failure::None) {
            Log::Errorf("Can't make a fresh preferences store '{}' ({}); saves are kept in memory only", path.string(),
                        opened.reason);
            return false;
        }
    }
    _db = std::move(opened.db);
    _path = path;
    _state = SaveState::Saving;
    return Prepare();
}

// Plays on what can be read of the file, in memory; the file itself is not written.
void PrefsStore::OpenCopyOf(const std::filesystem::path& path, SaveState state, const std::string& why, bool readable) {
    OpenInMemory();
    _state = state;
    if (!_db) return;
    std::string error = "there is nothing to read";
    std::error_code ignored;
    readable = readable && std::filesystem::exists(path, ignored);
    std::optional<int> copied = readable ? PrefsFile::CopyInto(_db.get(), path, error) : std::nullopt;
    if (copied)
        Log::Errorf("The preferences store '{}' can't be written ({}); it is left as it is, and this run plays on a "
                    "copy of its {} value(s), kept in memory only",
                    path.string(), why, *copied);
    else
        Log::Errorf("The preferences store '{}' can't be used ({}); it is left as it is, and this run starts from the "
                    "defaults, kept in memory only ({})",
                    path.string(), why, error);
}

void PrefsStore::OpenInMemory() {
    _path.clear();
    _state = SaveState::MemoryOnly;
    auto opened = PrefsFile::OpenInMemory();
    if (!opened.db) {
        Log::Errorf("Can't make an in-memory preferences store ({}); nothing is kept", opened.reason);
        return;
    }
    _db = std::move(opened.db);
    Prepare();
}

bool PrefsStore::Prepare() {
    auto prepare = [this](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK;
    };
    bool ok = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", _upsert) &&
              prepare("SELECT value FROM prefs WHERE key = ?1", _select) &&
              prepare("DELETE FROM prefs WHERE key = ?1", _delete) && prepare("DELETE FROM prefs", _deleteAll);
    if (!ok) {
        Log::Errorf("Can't prepare the preferences store{}: {}", Where(), sqlite3_errmsg(_db.get()));
        _upsert.reset();
        _select.reset();
        _delete.reset();
        _deleteAll.reset();
        _db.reset();
        _path.clear();
        _state = SaveState::MemoryOnly;
    }
    return ok;
}

std::string PrefsStore::Where() const { return _path.empty() ? std::string(" (in memory)") : " '" + _path.string() + "'"; }

PrefsStore::SaveState PrefsStore::State() const {
    return _state == SaveState::Saving && !_pending.Empty() ? SaveState::Retrying : _state;
}

// One statement, outside or inside a transaction; returns SQLITE_DONE when it was made.
int PrefsStore::Step(std::string_view key, ValueView value) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? _delete.get() : _upsert.get();
    StatementUse use(statement);
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) {
        if (auto integer = std::get_if<std::int32_t>(&value)) rc = sqlite3_bind_int(statement, 2, *integer);
        // NaN has no REAL form in SQLite: it is stored as NULL and reads back as the default.
        if (auto real = std::get_if<float>(&value)) rc = sqlite3_bind_double(statement, 2, static_cast<double>(*real));
        if (auto text = std::get_if<std::string_view>(&value)) rc = BindText(statement, 2, *text);
    }
    return rc == SQLITE_OK ? sqlite3_step(statement) : rc;
}

int PrefsStore::StepDeleteAll() {
    StatementUse use(_deleteAll.get());
    return sqlite3_step(_deleteAll.get());
}

void PrefsStore::ReportFailedWrite(std::string_view key) const {
    Log::Errorf("Can't write '{}' to the preferences store{}: {}; it is kept and written again later", key, Where(),
                sqlite3_errmsg(_db.get()));
    // An I/O error can leave the connection inside the failed transaction; later writes must
    // start clean.
    if (!sqlite3_get_autocommit(_db.get())) sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool PrefsStore::Put(std::string_view key, ValueView value) {
    if (!_upsert) {
        Log::Errorf("Can't write '{}': the preferences store is not open", key);
        return false;
    }
    auto owned = [&] {
        return std::visit(
            [](const auto& view) -> PrefsValue {
                using V = std::decay_t<decltype(view)>;
                if constexpr (std::is_same_v<V, std::string_view>)
                    return std::string(view);
                else
                    return view;
            },
            value);
    };
    if (!_pending.Empty()) {
        // Earlier values wait: this one joins them, and all are tried together without a wait,
        // so a lock held elsewhere doesn't stall every write.
        _pending.Put(key, owned());
        return Flush(0);
    }
    if (Step(key, value) == SQLITE_DONE) return Written();
    ReportFailedWrite(key);
    _pending.Put(key, owned());
    return false;
}

bool PrefsStore::Flush(int busyTimeoutMs) {
    if (_pending.Empty()) return true;
    if (!_db) return false;
    sqlite3_busy_timeout(_db.get(), busyTimeoutMs);
    int rc = sqlite3_exec(_db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    auto made = [&rc](int stepped) { rc = stepped == SQLITE_DONE ? SQLITE_OK : stepped; };
    if (rc == SQLITE_OK && _pending.ClearsFirst()) made(StepDeleteAll());
    for (const auto& [key, value] : _pending.Values()) {
        if (rc != SQLITE_OK) break;
        made(std::visit(
            [&](const auto& held) {
                using V = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<V, std::string>)
                    return Step(key, std::string_view(held));
                else
                    return Step(key, held);
            },
            value));
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db.get(), "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(_db.get(), PrefsFile::BUSY_TIMEOUT_MS);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(_db.get())) sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    Log::Infof("The preferences store{} has saved {} value(s) that had failed to write: {}", Where(), _pending.Count(),
               _pending.Keys());
    _pending.Clear();
    return Written();
}

bool PrefsStore::Written() {
    if (++_writesSinceCheckpoint >= WRITES_BEFORE_FORCED_CHECKPOINT) Checkpoint();
    return true;
}

bool PrefsStore::Checkpoint() {
    // Nothing written since the last one: the WAL holds nothing the file lacks.
    if (!_db || _path.empty() || _writesSinceCheckpoint == 0) return true;
    int logFrames = 0;
    int copiedFrames = 0;
    // Passive: a reader in another process (the sqlite3 tool) is never waited for; what it still
    // needs is copied at the next checkpoint.
    int rc = sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc == SQLITE_BUSY) return false;  // another process checkpoints right now
    if (rc != SQLITE_OK) {
        Log::Warningf("Can't checkpoint the preferences store{}: {}; its writes stay in the WAL", Where(),
                      sqlite3_errmsg(_db.get()));
        return false;
    }
    if (copiedFrames < logFrames) return false;
    _writesSinceCheckpoint = 0;
    // The next write starts the WAL afresh, and the first write into a fresh WAL syncs its header:
    // a write that changes nothing takes that sync now, at the calm moment, instead of in play.
    if (sqlite3_exec(_db.get(), "PRAGMA user_version=0", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warningf("Can't start the WAL of the preferences store{} afresh: {}", Where(), sqlite3_errmsg(_db.get()));
    return true;
}

bool PrefsStore::WritePending() { return _pending.Empty() || Flush(0); }

template <class OnValue>
void PrefsStore::Read(std::string_view key, OnValue onValue) const {
    if (const PrefsValue* pending = _pending.Empty() ? nullptr : _pending.Find(key)) {
        if (!std::holds_alternative<std::monostate>(*pending)) onValue(StoredCell::FromPending(*pending));
        return;
    }
    if (!_select) return;
    StatementUse use(_select.get());
    int rc = BindText(_select.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(_select.get());
    if (rc == SQLITE_ROW) {
        onValue(StoredCell::FromColumn(_select.get()));
    } else if (rc != SQLITE_DONE) {
        Log::Errorf("Can't read '{}' from the preferences store{}: {}", key, Where(), sqlite3_errmsg(_db.get()));
    }
}

bool PrefsStore::SetInt(std::string_view key, std::int32_t value) { return Put(key, value); }

bool PrefsStore::SetFloat(std::string_view key, float value) { return Put(key, value); }

bool PrefsStore::SetString(std::string_view key, std::string_view value) { return Put(key, value); }

// A whole number written as a real or a text (a save edited by hand or by an older tool) is
// still the number.
std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::int32_t result = defaultValue;
    Read(key, [&](const StoredCell& cell) {
        std::optional<std::int32_t> value;
        if (cell.type == SQLITE_INTEGER && cell.integer >= std::numeric_limits<std::int32_t>::min() &&
            cell.integer <= std::numeric_limits<std::int32_t>::max())
            value = static_cast<std::int32_t>(cell.integer);
        if (cell.type == SQLITE_FLOAT) value = StoredNumber::IntegralInt32(cell.real);
        if (cell.type == SQLITE_TEXT) value = StoredNumber::ParseInt32(cell.text);
        if (!value) return ReportUnreadable(key, "a whole number in range");
        result = *value;
    });
    return result;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    Read(key, [&](const StoredCell& cell) {
        if (cell.type != SQLITE_FLOAT) return ReportUnreadable(key, "a number");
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
        if (cell.type != SQLITE_TEXT) return ReportUnreadable(key, "a text");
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

bool PrefsStore::HasKey(std::string_view key) const {
    bool found = false;
    Read(key, [&](const StoredCell&) { found = true; });
    return found;
}

std::vector<std::pair<std::string, PrefsValue>> PrefsStore::Entries() const {
    std::map<std::string, PrefsValue, std::less<>> values;
    if (_db && !_pending.ClearsFirst()) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(_db.get(), "SELECT key, value FROM prefs", -1, &raw, nullptr) == SQLITE_OK) {
            const Statement all(raw);
            while (sqlite3_step(raw) == SQLITE_ROW) {
                const auto key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
                if (!key) continue;
                const int type = sqlite3_column_type(raw, 1);
                const sqlite3_int64 integer = sqlite3_column_int64(raw, 1);
                if (type == SQLITE_INTEGER && integer >= std::numeric_limits<std::int32_t>::min() &&
                    integer <= std::numeric_limits<std::int32_t>::max())
                    values[key] = static_cast<std::int32_t>(integer);
                else if (const double real = sqlite3_column_double(raw, 1);
                         type == SQLITE_FLOAT && !(std::fabs(real) > std::numeric_limits<float>::max()))
                    values[key] = static_cast<float>(real);
                else if (type == SQLITE_TEXT)
                    values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)),
                                              static_cast<std::size_t>(sqlite3_column_bytes(raw, 1)));
            }
        }
    }
    for (const auto& [key, value] : _pending.Values()) {
        if (std::holds_alternative<std::monostate>(value))
            values.erase(key);
        else
            values[key] = value;
    }
    return {values.begin(), values.end()};
}

bool PrefsStore::DeleteKey(std::string_view key) { return Put(key, std::monostate{}); }

bool PrefsStore::DeleteAll() {
    if (!_deleteAll) {
        Log::Error("Can't delete all keys: the preferences store is not open");
        return false;
    }
    if (_pending.Empty()) {
        if (StepDeleteAll() == SQLITE_DONE) return Written();
        ReportFailedWrite("(all keys)");
        _pending.ClearAll();
        return false;
    }
    _pending.ClearAll();
    return Flush(0);
}

}  // namespace cf
