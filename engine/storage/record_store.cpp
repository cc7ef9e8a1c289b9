/*
 * Reads and writes text records through four SQL statements that are prepared once and then
 * reused. Each public call first asks Usable, then binds, steps and resets a statement, so that
 * the next call finds it free. The outcome must be read before the reset, since both the column
 * text and the error message belong to the step just made.
 */
#include "engine/storage/record_store.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {

RecordStore::RecordStore(std::shared_ptr<StorageDatabase> db) : db_(std::move(db)) {
    if (!db_) return;
    auto any = db_->Prepare("SELECT 1 FROM records LIMIT 1");
    auto select = db_->Prepare("SELECT body FROM records WHERE key = ?1");
    auto upsert = db_->Prepare(
        "INSERT INTO records(key, body) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET body = excluded.body");
    // Fails on a taken target key instead of replacing it.
    auto rename = db_->Prepare("UPDATE records SET key = ?2 WHERE key = ?1");
    // All four must be ready before any is kept. If one fails, the database is let go, and Usable
    // then turns down every later call.
    for (const auto* r : {&any, &select, &upsert, &rename}) {
        if (!*r) {
            Log::Error("storage: record statements: ", r->message());
            db_.reset();
            return;
        }
    }
    any_ = std::move(*any);
    select_ = std::move(*select);
    upsert_ = std::move(*upsert);
    rename_ = std::move(*rename);
}

// The gate for every public call: it needs a database and its owner thread. The key serves only
// the messages.
Status RecordStore::Usable(std::string_view operation, std::string_view key) const {
    if (!db_)
        return Status::Error("record store: " + std::string(operation) + "(\"" + std::string(key) +
                             "\"): no database");
    if (!db_->OnOwnerThread(operation, key))
        return Status::Error("record store: " + std::string(operation) + " off the main thread");
    return Status::Ok();
}

// Needs a non-null db_. Call it before the connection is used again, because sqlite3_errmsg
// describes the latest call on it.
Status RecordStore::Failed(std::string_view operation, std::string_view key) const {
    db_->LogFailure(operation, key);
    return Status::Error("record store " + db_->file().string() + ": " + std::string(operation) + "(\"" +
                         std::string(key) + "\"): " + sqlite3_errmsg(db_->handle()));
}

// An empty table ends with SQLITE_DONE and gives false. A failed read gives false as well, but is
// logged.
bool RecordStore::FileExists() const {
    if (!Usable("FileExists", "")) return false;
    const int rc = any_.Step();
    any_.Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_->LogFailure("FileExists", "");
    return rc == SQLITE_ROW;
}

// Shares select_ with Load and looks only at whether a row came. The reset ends the read, which
// lets MoveAside go on to use the same statement and then write.
bool RecordStore::HasKey(std::string_view key) const {
    if (!Usable("HasKey", key)) return false;
    select_.BindText(1, key);
    const int rc = select_.Step();
    select_.Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) db_->LogFailure("HasKey", key);
    return rc == SQLITE_ROW;
}

Result<std::string> RecordStore::Load(std::string_view key) const {
    if (Status s = Usable("Load", key); !s) return s;
    select_.BindText(1, key);
    const int rc = select_.Step();
    if (rc == SQLITE_ROW) {
        // Copied before the reset, because the column's text belongs to the statement.
        std::string body(select_.ColumnText(0));
        select_.Reset();
        return body;
    }
    // A missing record is an error for the caller but is not logged; other results go through
    // Failed, which logs them.
    Status error = rc == SQLITE_DONE ? Status::Error("record store " + db_->file().string() +
                                                     ": no record \"" + std::string(key) + "\"")
                                     : Failed("Load", key);
    select_.Reset();
    return error;
}

Status RecordStore::Save(std::string_view key, std::string_view json) {
    if (Status s = Usable("Save", key); !s) return s;
    // The bound text is not copied, so `key` and `json` must stay alive until the reset.
    upsert_.BindText(1, key);
    upsert_.BindText(2, json);
    const int rc = upsert_.Step();
    Status result = rc == SQLITE_DONE ? Status::Ok() : Failed("Save", key);
    upsert_.Reset();
    db_->NoteWrite(result.ok());
    return result;
}

Result<std::string> RecordStore::MoveAside(std::string_view key) {
    // Checked here although HasKey checks it too: HasKey would answer false, and the error would
    // wrongly say that the record is missing.
    if (Status s = Usable("MoveAside", key); !s) return s;
    if (!HasKey(key))
        return Status::Error("record store " + db_->file().string() + ": no record \"" + std::string(key) +
                             "\"");
    // Tries the numbers 1 to 9999. With "slot.damaged-1" taken, "slot" moves to "slot.damaged-2".
    // HasKey also answers false when its read fails, and then the rename itself still refuses a
    // taken key.
    for (int n = 1; n < 10000; ++n) {
        std::string aside = std::string(key) + ".damaged-" + std::to_string(n);
        if (HasKey(aside)) continue;
        rename_.BindText(1, key);
        rename_.BindText(2, aside);
        const int rc = rename_.Step();
        Status result = rc == SQLITE_DONE ? Status::Ok() : Failed("MoveAside", key);
        rename_.Reset();
        if (!result) return result;
        return aside;
    }
    return Status::Error("record store: no free key to move \"" + std::string(key) + "\" aside");
}

}  // namespace engine
