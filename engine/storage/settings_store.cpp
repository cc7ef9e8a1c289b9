/*
 * Keeps settings in memory and writes changes to the database as they come. The constructor fills
 * mirror_ from the table, and getters read only from there. Setters and DeleteKey change mirror_
 * first, then call WriteUnsaved, which adds the key to unsaved_ and writes every key in that set.
 * The set holds names only: the value, or the deletion, is taken from mirror_ at the time of
 * writing. A successful write empties the set, and a failed one leaves it for the next change.
 */
#include "engine/storage/settings_store.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// The `kind` column. Floats are stored as their binary32 bit pattern, so every value (NaN payloads
// and negative zero included) comes back exactly.
enum Kind : int64_t { kInt = 0, kFloat = 1, kString = 2 };

// Floats are compared by bits, in line with how they are stored. With ==, a NaN would never equal
// itself and would be written each time, and a change from 0.0 to -0.0 would be missed.
bool SameValue(const auto& a, const auto& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

// Without a database, or when a statement cannot be prepared, db_ stays null and the store works
// from memory alone.
SettingsStore::SettingsStore(std::shared_ptr<StorageDatabase> db) : db_(std::move(db)) {
    if (!db_) return;
    auto upsert = db_->Prepare(
        "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    auto erase = db_->Prepare("DELETE FROM settings WHERE key = ?1");
    if (!upsert || !erase) {
        Log::Error("storage: settings statements: ", upsert ? erase.message() : upsert.message());
        db_.reset();
        return;
    }
    upsert_ = std::move(*upsert);
    delete_ = std::move(*erase);
    Load();
}

// A row enters the mirror only when its kind, its SQLite type and its range agree. Others are
// logged and left in the table.
void SettingsStore::Load() {
    auto select = db_->Prepare("SELECT key, kind, value FROM settings");
    if (!select) {
        Log::Error("storage: settings load: ", select.message());
        return;
    }
    int rc;
    while ((rc = select->Step()) == SQLITE_ROW) {
        std::string key(select->ColumnText(0));
        const int64_t kind = select->ColumnInt64(1);
        // Asked before the value is read, because SQLite leaves a column's type undefined once a
        // read has converted it.
        const int type = select->ColumnType(2);
        const int64_t number = select->ColumnInt64(2);
        // The range check comes before the narrowing cast: 3000000000 with kind 0 is above
        // 2147483647 and is skipped, not wrapped.
        if (kind == kInt && type == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            mirror_.emplace(std::move(key), static_cast<int>(number));
        } else if (kind == kFloat && type == SQLITE_INTEGER && number >= 0 &&
                   number <= std::numeric_limits<uint32_t>::max()) {
            // The integer is the float's bit pattern, not its value: 1065353216 is 0x3F800000 and
            // reads as 1.0.
            mirror_.emplace(std::move(key), std::bit_cast<float>(static_cast<uint32_t>(number)));
        } else if (kind == kString && type == SQLITE_TEXT) {
            mirror_.emplace(std::move(key), std::string(select->ColumnText(2)));
        } else {
            Log::Warning("storage: setting \"", key, "\" in ", db_->file().string(), " has kind ", kind,
                         " with an unreadable value; it reads as absent");
        }
    }
    // Rows read before a failure stay in the mirror.
    if (rc != SQLITE_DONE) db_->LogFailure("load settings", "");
}

// Null means a missing key, a value of another type or, with a database, the wrong thread; the
// getters turn each into the default. The pointer leads into mirror_, so it must be used before
// the entry is changed or erased.
template <class T>
const T* SettingsStore::Find(std::string_view key, std::string_view operation) const {
    if (db_ && !db_->OnOwnerThread(operation, key)) return nullptr;
    auto it = mirror_.find(key);
    return it == mirror_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(key, "GetInt");
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(key, "GetFloat");
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find<std::string>(key, "GetString");
    return v ? *v : std::string(defaultValue);
}

// Looks at the key alone, so it can be true for a text setting while GetInt on that key gives the
// default.
bool SettingsStore::HasKey(std::string_view key) const {
    if (db_ && !db_->OnOwnerThread("HasKey", key)) return false;
    return mirror_.find(key) != mirror_.end();
}

Status SettingsStore::SetInt(std::string_view key, int value) {
    return Set(key, value, "SetInt");
}
Status SettingsStore::SetFloat(std::string_view key, float value) {
    return Set(key, value, "SetFloat");
}
Status SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value), "SetString");
}

Status SettingsStore::Set(std::string_view key, Value value, std::string_view operation) {
    if (db_ && !db_->OnOwnerThread(operation, key))
        return Status::Error("storage: " + std::string(operation) + " off the main thread");
    auto it = mirror_.find(key);
    // An unchanged value skips the write only when nothing is waiting. Otherwise the call goes on,
    // so that setting the same value again also retries the earlier failures.
    if (it != mirror_.end() && SameValue(it->second, value) && unsaved_.empty()) return Status::Ok();
    // The mirror takes the value even when the write fails, so this run stays consistent.
    if (it != mirror_.end())
        it->second = std::move(value);
    else
        mirror_.emplace(std::string(key), std::move(value));
    return WriteUnsaved(operation, key);
}

Status SettingsStore::DeleteKey(std::string_view key) {
    if (db_ && !db_->OnOwnerThread("DeleteKey", key))
        return Status::Error("storage: DeleteKey off the main thread");
    auto it = mirror_.find(key);
    // Deleting an absent key does nothing, unless earlier changes are waiting; then it serves as
    // another try for them.
    if (it == mirror_.end() && unsaved_.empty()) return Status::Ok();
    if (it != mirror_.end()) mirror_.erase(it);
    return WriteUnsaved("DeleteKey", key);
}

// Whether the key is in the mirror decides between an upsert and a delete. Deleting a row that is
// not in the table also ends with SQLITE_DONE, so it counts as success.
bool SettingsStore::WriteOne(const std::string& key) {
    auto it = mirror_.find(key);
    SqlStatement& statement = it == mirror_.end() ? delete_ : upsert_;
    // The key and the text value are bound without a copy, so the mirror must not change before
    // the reset.
    statement.BindText(1, key);
    if (it != mirror_.end()) {
        const Value& value = it->second;
        if (const int* i = std::get_if<int>(&value)) {
            upsert_.BindInt64(2, kInt);
            upsert_.BindInt64(3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            upsert_.BindInt64(2, kFloat);
            // The unsigned pattern keeps the stored number from going negative, as Load requires:
            // -0.0 is stored as 2147483648.
            upsert_.BindInt64(3, std::bit_cast<uint32_t>(*f));
        } else {
            upsert_.BindInt64(2, kString);
            upsert_.BindText(3, std::get<std::string>(value));
        }
    }
    const bool done = statement.Step() == SQLITE_DONE;
    // Done after a failure too, so that the statement is ready for the next key.
    statement.Reset();
    return done;
}

Status SettingsStore::WriteUnsaved(std::string_view operation, std::string_view key) {
    // Returns before the key is noted, so unsavedCount() stays 0 when there is no database.
    if (!db_)
        return Status::Error("storage: no database; \"" + std::string(key) + "\" is kept for this run only");
    // A key changed several times while waiting appears once and is written with its latest value.
    unsaved_.emplace(key);
    sqlite3* handle = db_->handle();
    // A single change is one statement in autocommit mode; earlier unsaved ones join it in one
    // transaction, so the file never holds half of them.
    const bool batch = unsaved_.size() > 1;
    // If "a" failed earlier and "b" changes now, the set holds two keys and a transaction is
    // opened. IMMEDIATE takes the write lock at the start, so a locked file shows up before any
    // row is written.
    bool ok = !batch || sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Stops at the first failure; no key leaves the set until all are written.
    for (auto k = unsaved_.begin(); ok && k != unsaved_.end(); ++k) ok = WriteOne(*k);
    if (ok && batch) ok = sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // Copied now, because a rollback would replace the connection's last error.
        const std::string error = db_->LastError();
        // SQLite ends the transaction by itself on some errors, such as a full disk. Autocommit is
        // then on again and there is nothing to roll back.
        if (batch && !sqlite3_get_autocommit(handle))
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        // One error when saving stops; the later failures while it stays stopped are warnings.
        if (db_->keeping())
            db_->LogFailure(operation, key);
        else
            Log::Warning("storage: ", operation, "(\"", key, "\") not saved either (", unsaved_.size(),
                         " changes waiting): ", error);
        db_->NoteWrite(false);
        return Status::Error("storage " + db_->file().string() + ": progress is not being saved (" + error +
                             ")");
    }
    // Logged before the set is cleared, because the message gives its size.
    if (!db_->keeping())
        Log::Info("storage: saving again; ", unsaved_.size(), " waiting changes written to ",
                  db_->file().string());
    unsaved_.clear();
    db_->NoteWrite(true);
    return Status::Ok();
}

}  // namespace engine
