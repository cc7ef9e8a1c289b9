#include "engine/storage/storage_database.h"

#include <sqlite3.h>

#include <cctype>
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

// The integrity check, then the tables: ours with the columns the stores use, or none at all. A
// file holding only tables of another program is not ours to adopt. Reads only.
Attempt CheckShape(sqlite3* db, bool& empty) {
    std::string text;
    int rc;
    if ((rc = QueryText(db, "PRAGMA integrity_check(1)", text)) != SQLITE_OK)
        return Fail(db, rc, "integrity check");
    if (text != "ok") {
        Attempt a = Fail(db, SQLITE_CORRUPT, "integrity check");
        a.error = "integrity check: " + text;
        return a;
    }
    sqlite3_stmt* list = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                            "'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                            -1, &list, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "tables");
    std::string foreign;
    bool ours = false;
    int count = 0;
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        const std::string table = name ? name : "";
        ++count;
        if (table == "settings" || table == "records") {
            ours = true;
        } else if (count <= 5) {
            foreign += (foreign.empty() ? "" : ", ") + table;
        }
    }
    sqlite3_finalize(list);
    if (rc != SQLITE_DONE) return Fail(db, rc, "tables");
    empty = count == 0;
    if (!empty && !ours) {
        Attempt a = Fail(db, SQLITE_OK, "tables");
        a.error = "tables: none of this game's, only " + foreign;
        a.damaged = true;
        return a;
    }
    if (empty) return Attempt{db, {}, false};
    for (const char* check : kShapeChecks) {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, check, -1, &stmt, nullptr);
        sqlite3_finalize(stmt);
        // A table of ours that is missing is made later; one of another shape is not ours.
        if (rc != SQLITE_OK && std::string(sqlite3_errmsg(db)).find("no such table") == std::string::npos) {
            Attempt a = Fail(db, rc, "tables");
            a.damaged = true;
            return a;
        }
    }
    return Attempt{db, {}, false};
}

// "file:" URI of `file` with the characters URIs reserve escaped.
std::string FileUri(const std::string& file) {
    static const char* kHex = "0123456789abcdef";
    std::string uri = "file:";
    for (unsigned char c : file) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// Opens an existing file read-only and checks its shape, touching nothing. Where the WAL's shared
// memory cannot be made (a read-only folder or a full disk with no "-shm" file yet) and no journal
// holds changes, the file is read as immutable.
Attempt ProbeReadOnly(const std::filesystem::path& file, bool& empty) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    std::string text;
    rc = QueryText(db, "PRAGMA schema_version", text);
    const int primary = rc & 0xff;
    if (rc != SQLITE_OK && !IsDamageCode(rc) && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) {
        std::filesystem::path wal = file;
        wal += "-wal";
        std::error_code ec;
        const bool walHolds = std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0;
        if (!walHolds) {
            sqlite3_close_v2(db);
            db = nullptr;
            rc = sqlite3_open_v2((FileUri(file.string()) + "?immutable=1").c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            if (rc != SQLITE_OK) return Fail(db, rc, "open");
            sqlite3_extended_result_codes(db, 1);
        }
    }
    return CheckShape(db, empty);
}

Attempt TryOpen(const std::string& name, bool inMemory) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    bool empty = false;
    Attempt shape = CheckShape(db, empty);
    if (!shape.db) return shape;
    std::string text;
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

StorageDatabase::StorageDatabase(sqlite3* db, std::filesystem::path file, bool readOnly)
    : db_(db), file_(std::move(file)), owner_(std::this_thread::get_id()), readOnly_(readOnly) {
    if (readOnly_) {
        keeping_ = false;
        lossSeen_ = true;
    }
}

StorageDatabase::~StorageDatabase() {
    sqlite3_close_v2(db_);
}

Result<std::shared_ptr<StorageDatabase>> StorageDatabase::Open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The file as it is, checked before anything may write to it.
    sqlite3* readable = nullptr;
    if (std::filesystem::exists(file, ec)) {
        bool empty = false;
        Attempt probe = ProbeReadOnly(file, empty);
        if (!probe.db && !probe.damaged)
            return Status::Error("storage " + file.string() + ": " + probe.error);
        if (probe.damaged) {
            auto aside = MoveAside(file);
            if (!aside)
                return Status::Error("storage " + file.string() + " (" + probe.error +
                                     "): " + aside.message());
            Log::Error("storage: database ", file.string(), " is damaged (", probe.error,
                       "); moved aside to ", aside->string(), " and started a fresh one");
        } else if (empty) {
            sqlite3_close_v2(probe.db);
        } else {
            readable = probe.db;
        }
    }
    Attempt a = TryOpen(file.string(), false);
    if (a.db) {
        sqlite3_close_v2(readable);
        return std::shared_ptr<StorageDatabase>(new StorageDatabase(a.db, file, false));
    }
    if (!readable) return Status::Error("storage " + file.string() + ": " + a.error);
    Log::Error("storage: ", file.string(), " cannot be written (", a.error,
               "); it is read as it is and progress is not being saved");
    return std::shared_ptr<StorageDatabase>(new StorageDatabase(readable, file, true));
}

std::shared_ptr<StorageDatabase> StorageDatabase::OpenInMemory() {
    Attempt a = TryOpen(":memory:", true);
    if (!a.db) {
        // Only an allocation failure gets here; nothing can be stored then.
        Log::Error("storage: in-memory database failed: ", a.error);
        return nullptr;
    }
    return std::shared_ptr<StorageDatabase>(new StorageDatabase(a.db, {}, false));
}

bool StorageDatabase::OnOwnerThread(std::string_view operation, std::string_view key) const {
    if (std::this_thread::get_id() == owner_) return true;
    Log::Error("storage: ", operation, "(\"", key, "\") refused: storage is main-thread only");
    return false;
}

Result<SqlStatement> StorageDatabase::Prepare(std::string_view sql) const {
    return SqlStatement::Prepare(db_, sql);
}

std::string StorageDatabase::LastError() const {
    return sqlite3_errmsg(db_);
}

void StorageDatabase::NoteWrite(bool kept) {
    keeping_ = kept && !readOnly_;
    if (!keeping_) lossSeen_ = true;
}

bool StorageDatabase::TakeLossNotice() {
    if (!lossSeen_ || lossTaken_) return false;
    lossTaken_ = true;
    return true;
}

void StorageDatabase::LogFailure(std::string_view operation, std::string_view key) const {
    Log::Error("storage: ", operation, "(\"", key, "\") failed on ",
               file_.empty() ? ":memory:" : file_.string(), ": ", sqlite3_errmsg(db_));
}

}  // namespace engine
