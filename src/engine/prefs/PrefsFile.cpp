#include "engine/prefs/PrefsFile.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

namespace cf::PrefsFile {
namespace {

Opened Fail(Failure failure, std::string reason) { return Opened{Db{}, failure, std::move(reason)}; }

// Only the file's own content proves it damaged; every other error may pass with the disk,
// the permissions or the other process that caused it.
Opened FailFromCode(sqlite3* db, int code) {
    int primary = code & 0xff;
    auto failure = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Failure::Damaged : Failure::Unavailable;
    return Fail(failure, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

struct Row {
    std::vector<std::string> columns;
};

// Runs one statement and collects its rows as text. Returns the SQLite result code.
int Query(sqlite3* db, const char* sql, std::vector<Row>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        Row row;
        for (int i = 0; i < sqlite3_column_count(raw); ++i) {
            auto text = sqlite3_column_text(raw, i);
            row.columns.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsOurTable(sqlite3* db, int& rc) {
    std::vector<Row> columns;
    rc = Query(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", columns);
    if (rc != SQLITE_OK) return false;
    return columns.size() == 2 &&
           columns[0].columns == std::vector<std::string>{"key", "TEXT", "1"} &&
           columns[1].columns == std::vector<std::string>{"value", "", "0"};
}

// Empty schema: a new file. Exactly our table and its key index: ours. Anything else belongs
// to something else and must not be written to.
Opened CheckSchema(Db db) {
    std::vector<Row> objects;
    int rc = Query(db.get(), "SELECT type, name FROM sqlite_master ORDER BY name", objects);
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    if (objects.empty()) {
        rc = sqlite3_exec(db.get(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
        return Opened{std::move(db)};
    }
    bool expectedObjects = objects.size() == 2 &&
                           objects[0].columns == std::vector<std::string>{"table", "prefs"} &&
                           objects[1].columns == std::vector<std::string>{"index", "sqlite_autoindex_prefs_1"};
    if (!expectedObjects || !IsOurTable(db.get(), rc)) {
        if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
        return Fail(Failure::Damaged, "it holds another schema than the table prefs(key TEXT PRIMARY KEY, value)");
    }
    return Opened{std::move(db)};
}

Opened CheckIntegrity(Db db) {
    std::vector<Row> report;
    int rc = Query(db.get(), "PRAGMA integrity_check(1)", report);
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    if (report.empty() || report[0].columns.empty() || report[0].columns[0] != "ok") {
        std::string first = report.empty() || report[0].columns.empty() ? "no report" : report[0].columns[0];
        std::replace(first.begin(), first.end(), '\n', ' ');
        return Fail(Failure::Damaged, "the integrity check failed: " + first);
    }
    return Opened{std::move(db)};
}

// `fresh`: the file is new and empty, so there is nothing in it to keep safe while it is switched,
// and the switch goes through no rollback journal of its own (a file made, synced three times
// and deleted, with the folder synced too).
Opened UseWal(Db db, bool fresh) {
    std::vector<Row> mode;
    int rc = fresh ? sqlite3_exec(db.get(), "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr)
                   : SQLITE_OK;
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    rc = Query(db.get(), "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    if (mode.empty() || mode[0].columns.empty() || mode[0].columns[0] != "wal")
        return Fail(Failure::Unavailable, "it can't be switched to WAL journaling");
    rc = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    // A checkpoint copies the WAL into the file and syncs both, milliseconds on an ordinary disk;
    // the store makes them itself at calm moments instead of inside whichever write fills the WAL.
    rc = sqlite3_wal_autocheckpoint(db.get(), 0);
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    return Opened{std::move(db)};
}

// Checked before SQLite sees the file: on a file that is no database at all SQLite would still
// adopt and then delete a -wal and -shm lying beside it, and those must go aside untouched.
bool HasDatabaseHeader(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // missing, or for SQLite to report why it can't be opened
    char header[16] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0) return true;  // an empty file is a new database
    return std::string_view(header, static_cast<std::size_t>(in.gcount())) ==
           std::string_view("SQLite format 3\0", sizeof header);
}

Opened Connect(const char* name, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name, &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return FailFromCode(db.get(), rc);
    sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);
    return Opened{std::move(db)};
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    auto result = path;
    result += suffix;
    return result;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// No file yet, or an empty one: there is nothing in it to check, nor to leave as it was.
bool IsNewFile(const std::filesystem::path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? !Exists(path) : size == 0;
}

// A name for which neither the file nor its -wal or -shm exists yet.
std::filesystem::path FreeName(const std::filesystem::path& path) {
    auto base = WithSuffix(path, ".corrupt-" + Timestamp());
    auto candidate = base;
    for (int counter = 2;; ++counter) {
        if (!Exists(candidate) && !Exists(WithSuffix(candidate, "-wal")) && !Exists(WithSuffix(candidate, "-shm")))
            return candidate;
        candidate = WithSuffix(base, fmt::format("-{}", counter));
    }
}

// A URI for the file that SQLite opens without writing to it. The path is written out in
// percent escapes where it has anything but the plainest characters.
std::string ReadOnlyUri(const std::filesystem::path& path, std::string_view mode) {
    std::error_code ignored;
    auto absolute = std::filesystem::absolute(path, ignored);
    std::string uri = "file:";
    for (unsigned char c : (absolute.empty() ? path : absolute).string()) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '.' || c == '-' || c == '_';
        uri += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    uri += "?";
    uri += mode;
    return uri;
}

int Attach(sqlite3* db, const std::string& uri) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS saved", -1, &raw, nullptr);
    if (rc != SQLITE_OK) return rc;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    rc = sqlite3_bind_text(raw, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int CopyFromAttached(sqlite3* db) {
    int rc = sqlite3_exec(db, "INSERT OR REPLACE INTO main.prefs(key, value) SELECT key, value FROM saved.prefs", nullptr,
                          nullptr, nullptr);
    return rc;
}

}  // namespace

void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Opened Open(const std::filesystem::path& path) {
    if (!HasDatabaseHeader(path)) return Fail(Failure::Damaged, "it is not an SQLite database");
    const bool fresh = IsNewFile(path);
    auto opened = Connect(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!opened.db) return opened;
    // SQLite quietly opens a file it may not write read-only; every save would then fail.
    if (sqlite3_db_readonly(opened.db.get(), "main") == 1) return Fail(Failure::Unavailable, "the file is read-only");
    // A new file is switched to WAL before its table is made, so the table is one cheap WAL
    // commit rather than a rollback journal's several syncs.
    if (fresh) {
        opened = UseWal(std::move(opened.db), true);
        if (!opened.db) return opened;
        return CheckSchema(std::move(opened.db));
    }
    opened = CheckSchema(std::move(opened.db));
    if (!opened.db) return opened;
    opened = CheckIntegrity(std::move(opened.db));
    if (!opened.db) return opened;
    return UseWal(std::move(opened.db), false);
}

Opened OpenInMemory() {
    // URIs let CopyInto attach a file read-only.
    // Named ":memory:" rather than flagged SQLITE_OPEN_MEMORY, which an attached file would inherit.
    auto opened = Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI);
    if (!opened.db) return opened;
    return CheckSchema(std::move(opened.db));
}

std::optional<int> CopyInto(sqlite3* db, const std::filesystem::path& path, std::string& error) {
    // Read-only first, which sees what another process has in its WAL; a file whose -wal or -shm
    // can't be had that way is read as it lies on the disk.
    int rc = SQLITE_OK;
    for (std::string_view mode : {"mode=ro", "mode=ro&immutable=1"}) {
        rc = Attach(db, ReadOnlyUri(path, mode));
        if (rc == SQLITE_OK) {
            rc = CopyFromAttached(db);
            int copied = sqlite3_changes(db);
            error = sqlite3_errmsg(db);
            sqlite3_exec(db, "DETACH DATABASE saved", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) return copied;
        } else {
            error = sqlite3_errmsg(db);
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error) {
    auto target = FreeName(path);
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // The journal files belong to the old file; left behind, SQLite would replay them into the
    // fresh one.
    for (std::string_view suffix : {"-wal", "-shm"}) {
        auto companion = WithSuffix(path, suffix);
        if (!Exists(companion)) continue;
        std::filesystem::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            error = fmt::format("moving {}: {}", companion.string(), ec.message());
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace cf::PrefsFile
