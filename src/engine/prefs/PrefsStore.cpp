#include "engine/prefs/PrefsStore.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.h"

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

}  // namespace

void PrefsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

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
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Errorf("Can't create the folder of the preferences store '{}': {}; saves are kept in memory only",
                    path.string(), ec.message());
        return false;
    }
    auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::Errorf("The preferences store '{}' is not a file; saves are kept in memory only", path.string());
        return false;
    }

    auto opened = PrefsFile::Open(path);
    if (opened.failure == PrefsFile::Failure::InUse) {
        Log::Errorf("The preferences store '{}' is in use by another process ({}); saves are kept in memory only",
                    path.string(), opened.reason);
        return false;
    }
    if (opened.failure == PrefsFile::Failure::Unusable) {
        std::string error;
        auto aside = PrefsFile::MoveAside(path, error);
        if (!aside) {
            Log::Errorf("The preferences store '{}' can't be used ({}) nor moved aside ({}); saves are kept in memory only",
                        path.string(), opened.reason, error);
            return false;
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
    return Prepare();
}

void PrefsStore::OpenInMemory() {
    _path.clear();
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
    }
    return ok;
}

std::string PrefsStore::Where() const { return _path.empty() ? std::string(" (in memory)") : " '" + _path.string() + "'"; }

template <class Bind>
bool PrefsStore::Write(sqlite3_stmt* statement, std::string_view key, Bind bind) {
    if (!statement) {
        Log::Errorf("Can't write '{}': the preferences store is not open", key);
        return false;
    }
    StatementUse use(statement);
    int rc = bind(statement);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return true;
    Log::Errorf("Can't write '{}' to the preferences store{}: {}", key, Where(), sqlite3_errmsg(_db.get()));
    // An I/O error can leave the connection inside the failed transaction; later writes must
    // start clean.
    if (!sqlite3_get_autocommit(_db.get())) sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

template <class OnValue>
void PrefsStore::Read(std::string_view key, OnValue onValue) const {
    if (!_select) return;
    StatementUse use(_select.get());
    int rc = BindText(_select.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(_select.get());
    if (rc == SQLITE_ROW) {
        onValue(_select.get());
    } else if (rc != SQLITE_DONE) {
        Log::Errorf("Can't read '{}' from the preferences store{}: {}", key, Where(), sqlite3_errmsg(_db.get()));
    }
}

bool PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    return Write(_upsert.get(), key, [&](sqlite3_stmt* statement) {
        int rc = BindText(statement, 1, key);
        return rc == SQLITE_OK ? sqlite3_bind_int(statement, 2, value) : rc;
    });
}

// NaN has no REAL form in SQLite: it is stored as NULL and reads back as the default.
bool PrefsStore::SetFloat(std::string_view key, float value) {
    return Write(_upsert.get(), key, [&](sqlite3_stmt* statement) {
        int rc = BindText(statement, 1, key);
        return rc == SQLITE_OK ? sqlite3_bind_double(statement, 2, static_cast<double>(value)) : rc;
    });
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Write(_upsert.get(), key, [&](sqlite3_stmt* statement) {
        int rc = BindText(statement, 1, key);
        return rc == SQLITE_OK ? BindText(statement, 2, value) : rc;
    });
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::int32_t result = defaultValue;
    Read(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) != SQLITE_INTEGER) return ReportUnreadable(key, "a whole number");
        sqlite3_int64 stored = sqlite3_column_int64(statement, 0);
        if (stored < std::numeric_limits<std::int32_t>::min() || stored > std::numeric_limits<std::int32_t>::max())
            return ReportUnreadable(key, "a whole number in range");
        result = static_cast<std::int32_t>(stored);
    });
    return result;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    Read(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) != SQLITE_FLOAT) return ReportUnreadable(key, "a number");
        double stored = sqlite3_column_double(statement, 0);
        // A REAL beyond float's range (written by something else) has no float value.
        if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max())
            return ReportUnreadable(key, "a number in range");
        result = static_cast<float>(stored);
    });
    return result;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    Read(key, [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) return ReportUnreadable(key, "a text");
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (!text) return;
        result.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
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
    Read(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    return Write(_delete.get(), key, [&](sqlite3_stmt* statement) { return BindText(statement, 1, key); });
}

bool PrefsStore::DeleteAll() {
    return Write(_deleteAll.get(), "(all keys)", [](sqlite3_stmt*) { return SQLITE_OK; });
}

}  // namespace cf
