#include "engine/storage/storage_database.h"

#include <sqlite3.h>

#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// Settings keep their type beside the value so that a read of another type gives the default.
// `value` has no declared type, so SQLite stores what is bound without conversion.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
    "WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY NOT NULL, body TEXT NOT NULL) WITHOUT ROWID;";
// Statements over every column the stores use: preparing them proves the tables have our shape.
constexpr const char* kShapeChecks[] = {"SELECT key, kind, value FROM settings LIMIT 0",
                                        "SELECT key, body FROM records LIMIT 0"};

struct Attempt {
    sqlite3* db = nullptr;
    std::string error;
    bool damaged = false;  // the file itself is at fault, so moving it aside helps
};

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Runs `sql` and returns its first row's first column as text (empty when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

Attempt Fail(sqlite3* db, int rc, std::string what) {
    Attempt a;
    a.error = what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    a.damaged = IsDamageCode(rc);
    sqlite3_close_v2(db);
    return a;
}

Attempt TryOpen(const std::string& name, bool inMemory) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    std::string text;
    if ((rc = QueryText(db, "PRAGMA integrity_check(1)", text)) != SQLITE_OK)
        return Fail(db, rc, "integrity check");
    if (text != "ok") {
        Attempt a = Fail(db, SQLITE_CORRUPT, "integrity check");
        a.error = "integrity check: " + text;
        return a;
    }
    if (!inMemory) {
        if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
            return Fail(db, rc, "journal mode");
        if (text != "wal") {
            Attempt a = Fail(db, SQLITE_CANTOPEN, "journal mode");
            a.error = "journal mode: WAL refused (" + text + ")";
            return a;
        }
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(db, rc, "synchronous");
    if ((rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(db, rc, "schema");
    for (const char* check : kShapeChecks) {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, check, -1, &stmt, nullptr);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) {
            Attempt a = Fail(db, rc, "tables");
            a.damaged = true;
            return a;
        }
    }
    Attempt ok;
    ok.db = db;
    return ok;
}

// Renames `file` (and its WAL and shared-memory files) to the first free "<file>.damaged-N".
// A stale WAL left beside a fresh file would be replayed into it, so it moves too.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        fs::path asideWal = aside, asideShm = aside;
        asideWal += "-wal";
        asideShm += "-shm";
        if (fs::exists(aside, ec) || fs::exists(asideWal, ec) || fs::exists(asideShm, ec)) continue;
        fs::rename(file, aside, ec);
        if (ec)
            return Status::Error("cannot rename " + file.string() + " to " + aside.string() + ": " +
                                 ec.message());
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path from = file, to = aside;
            from += suffix;
            to += suffix;
            if (fs::exists(from, ec)) {
                fs::rename(from, to, ec);
                if (ec) return Status::Error("cannot rename " + from.string() + ": " + ec.message());
            }
        }
        return aside;
    }
    return Status::Error("no free name to move " + file.string() + " aside");
}

}  // namespace

StorageDatabase::StorageDatabase(sqlite3* db, std::filesystem::path file)
    : db_(db), file_(std::move(file)), owner_(std::this_thread::get_id()) {}

StorageDatabase::~StorageDatabase() {
    sqlite3_close_v2(db_);
}

Result<std::shared_ptr<StorageDatabase>> StorageDatabase::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    Attempt a = TryOpen(file.string(), false);
    if (!a.db && a.damaged) {
        auto aside = MoveAside(file);
        if (!aside)
            return Status::Error("storage " + file.string() + " (" + a.error + "): " + aside.message());
        Log::Error("storage: database ", file.string(), " is damaged (", a.error, "); moved aside to ",
                   aside->string(), " and started a fresh one");
        a = TryOpen(file.string(), false);
    }
    if (!a.db) return Status::Error("storage " + file.string() + ": " + a.error);
    return std::shared_ptr<StorageDatabase>(new StorageDatabase(a.db, file));
}

std::shared_ptr<StorageDatabase> StorageDatabase::OpenInMemory() {
    Attempt a = TryOpen(":memory:", true);
    if (!a.db) {
        // Only an allocation failure gets here; nothing can be stored then.
        Log::Error("storage: in-memory database failed: ", a.error);
        return nullptr;
    }
    return std::shared_ptr<StorageDatabase>(new StorageDatabase(a.db, {}));
}

bool StorageDatabase::OnOwnerThread(std::string_view operation, std::string_view key) const {
    if (std::this_thread::get_id() == owner_) return true;
    Log::Error("storage: ", operation, "(\"", key, "\") refused: storage is main-thread only");
    return false;
}

Result<SqlStatement> StorageDatabase::Prepare(std::string_view sql) const {
    return SqlStatement::Prepare(db_, sql);
}

void StorageDatabase::LogFailure(std::string_view operation, std::string_view key) const {
    Log::Error("storage: ", operation, "(\"", key, "\") failed on ",
               file_.empty() ? ":memory:" : file_.string(), ": ", sqlite3_errmsg(db_));
}

}  // namespace engine
