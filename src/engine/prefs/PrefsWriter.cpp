#include "engine/prefs/PrefsWriter.h"

#include <utility>
#include <variant>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace cf {
namespace {

// At the end the kept writes may wait this long for another process's write lock.
constexpr int QUIT_BUSY_TIMEOUT_MS = 500;

// Commits after which the thread checkpoints by itself, for a game that never comes to a calm
// moment; a commit of a frame's few writes is one or two pages of the WAL.
constexpr int COMMITS_BEFORE_FORCED_CHECKPOINT = 2000;

// The statement only reads the text while it runs, so SQLite need not copy it.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

// Puts a statement back to its unbound, reset state when a call is done with it.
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

// "'COINS', 'SKINS'" for the log, "(all keys)" first when everything is cleared.
std::string QuotedKeys(const PendingWrites& writes) {
    std::string keys = writes.ClearsFirst() ? "(all keys)" : "";
    for (const auto& [key, value] : writes.Values()) {
        if (!keys.empty()) keys += ", ";
        keys += "'" + key + "'";
    }
    return keys;
}

}  // namespace

void PrefsWriter::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsWriter::PrefsWriter(PrefsFile::Db db, std::string where) : _db(std::move(db)), _where(std::move(where)) {
    if (!Prepare()) {
        Log::Errorf("Can't prepare the preferences store{}: {}; writes to it will fail", _where, sqlite3_errmsg(_db.get()));
        _upsert.reset();
        _delete.reset();
        _deleteAll.reset();
    }
    _thread = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _work.notify_one();
    _thread.join();
    Finish();
    _upsert.reset();
    _delete.reset();
    _deleteAll.reset();
}

bool PrefsWriter::Prepare() {
    auto prepare = [this](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return rc == SQLITE_OK;
    };
    return prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", _upsert) &&
           prepare("DELETE FROM prefs WHERE key = ?1", _delete) && prepare("DELETE FROM prefs", _deleteAll);
}

// No wake-up here: a system call in the middle of a frame is where the scheduler may hand the
// processor to another thread for milliseconds. The frame's writes go together at Send().
void PrefsWriter::Put(std::string_view key, PrefsValue value) {
    std::lock_guard lock(_mutex);
    _handedOver.Put(key, std::move(value));
    _unsent = true;
}

void PrefsWriter::ClearAll() {
    std::lock_guard lock(_mutex);
    _handedOver.ClearAll();
    _unsent = true;
}

void PrefsWriter::Send() {
    {
        std::lock_guard lock(_mutex);
        if (!_unsent && !Failing()) return;
        Ask();
    }
    _work.notify_one();
}

bool PrefsWriter::Checkpoint() { return AskAndWait(true); }

bool PrefsWriter::Wait() { return AskAndWait(false); }

bool PrefsWriter::AskAndWait(bool checkpoint) {
    std::unique_lock lock(_mutex);
    _checkpointAsked = _checkpointAsked || checkpoint;
    const std::uint64_t asked = Ask();
    _work.notify_one();
    _done.wait(lock, [&] { return _tried >= asked; });
    return !Failing();
}

std::uint64_t PrefsWriter::Ask() {
    _unsent = false;
    return ++_asked;
}

void PrefsWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _work.wait(lock, [this] { return _stopping || _tried < _asked; });
        if (_stopping) return;
        const std::uint64_t asked = _asked;
        const bool checkpoint = std::exchange(_checkpointAsked, false);
        PendingWrites newer = std::exchange(_handedOver, PendingWrites{});
        // The disk is waited for without the lock, so handing over never waits for it.
        lock.unlock();
        _kept.TakeNewer(std::move(newer));
        // Once one write has waited out another process's lock, the ones after it try without
        // waiting, so a lock held elsewhere costs one short stall, not one per write.
        Land(Failing() ? 0 : PrefsFile::BUSY_TIMEOUT_MS);
        if (checkpoint || _commitsSinceCheckpoint >= COMMITS_BEFORE_FORCED_CHECKPOINT) CheckpointNow();
        lock.lock();
        _tried = asked;
        _done.notify_all();
    }
}

// Commits the kept writes; true when they are all in the file (or there were none).
bool PrefsWriter::Land(int busyTimeoutMs) {
    if (_kept.Empty()) return true;
    const bool wasFailing = Failing();
    if (!Commit(_kept, busyTimeoutMs)) {
        if (!wasFailing)
            Log::Errorf("Can't write {} to the preferences store{}: {}; kept and written again later", QuotedKeys(_kept),
                        _where, sqlite3_errmsg(_db.get()));
        _failing.store(true, std::memory_order_release);
        return false;
    }
    if (wasFailing)
        Log::Infof("The preferences store{} has saved {} value(s) that had failed to write: {}", _where, _kept.Count(),
                   _kept.Keys());
    ++_commitsSinceCheckpoint;
    _kept.Clear();
    _failing.store(false, std::memory_order_release);
    return true;
}

bool PrefsWriter::Commit(const PendingWrites& writes, int busyTimeoutMs) {
    if (!_upsert) return false;
    sqlite3_busy_timeout(_db.get(), busyTimeoutMs);
    int rc = sqlite3_exec(_db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    auto made = [&rc](int stepped) { rc = stepped == SQLITE_DONE ? SQLITE_OK : stepped; };
    if (rc == SQLITE_OK && writes.ClearsFirst()) {
        StatementUse use(_deleteAll.get());
        made(sqlite3_step(_deleteAll.get()));
    }
    for (const auto& [key, value] : writes.Values()) {
        if (rc != SQLITE_OK) break;
        made(Step(key, value));
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(_db.get()))
        sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

// One statement inside the transaction; returns SQLITE_DONE when it was made.
int PrefsWriter::Step(std::string_view key, const PrefsValue& value) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? _delete.get() : _upsert.get();
    StatementUse use(statement);
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK) {
        if (auto integer = std::get_if<std::int32_t>(&value)) rc = sqlite3_bind_int(statement, 2, *integer);
        // NaN has no REAL form in SQLite: it is stored as NULL and reads back as the default.
        if (auto real = std::get_if<float>(&value)) rc = sqlite3_bind_double(statement, 2, static_cast<double>(*real));
        if (auto text = std::get_if<std::string>(&value)) rc = BindText(statement, 2, *text);
    }
    return rc == SQLITE_OK ? sqlite3_step(statement) : rc;
}

void PrefsWriter::CheckpointNow() {
    // Nothing written since the last one: the WAL holds nothing the file lacks.
    if (_commitsSinceCheckpoint == 0) return;
    int logFrames = 0;
    int copiedFrames = 0;
    // Passive: a reader in another process (the sqlite3 tool) is never waited for; what it still
    // needs is copied at the next checkpoint.
    int rc = sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc == SQLITE_BUSY) return;  // another process checkpoints right now
    if (rc != SQLITE_OK) {
        Log::Warningf("Can't checkpoint the preferences store{}: {}; its writes stay in the WAL", _where,
                      sqlite3_errmsg(_db.get()));
        return;
    }
    if (copiedFrames < logFrames) return;
    _commitsSinceCheckpoint = 0;
    // The next write starts the WAL afresh, and the first write into a fresh WAL syncs its header:
    // a write that changes nothing takes that sync now, with the checkpoint's own.
    if (sqlite3_exec(_db.get(), "PRAGMA user_version=0", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warningf("Can't start the WAL of the preferences store{} afresh: {}", _where, sqlite3_errmsg(_db.get()));
}

// After the thread has ended: the last chance for what is handed over or kept.
void PrefsWriter::Finish() {
    _kept.TakeNewer(std::exchange(_handedOver, PendingWrites{}));
    if (!Land(QUIT_BUSY_TIMEOUT_MS))
        Log::Errorf("The preferences store{} could not save {} value(s), which are lost: {}", _where, _kept.Count(),
                    _kept.Keys());
}

}  // namespace cf
