/*
 * Holds one process-wide set of database, settings store and record store. Storage::Open builds
 * the set on a file, and the accessors build it on an in-memory database when nothing is open.
 * Opening closes the previous set first, so values written to the in-memory one are not carried
 * into the file.
 */
#include "engine/storage/storage.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/storage/record_store.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/storage_database.h"

namespace engine {
namespace {

struct Opened {
    std::shared_ptr<StorageDatabase> db;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<RecordStore> records;
    bool onDisk = false;
    bool lossTaken = false;  // for a store that lives only in memory
};

Opened& Current() {
    static Opened current;
    return current;
}

void Install(std::shared_ptr<StorageDatabase> db, bool onDisk) {
    Opened& c = Current();
    c.settings = std::make_unique<SettingsStore>(db);
    c.records = std::make_unique<RecordStore>(db);
    // Moved last, because both stores above are built from db.
    c.db = std::move(db);
    c.onDisk = onDisk;
    c.lossTaken = false;
}

void EnsureOpen() {
    if (Current().settings) return;
    Log::Error("storage: used before it was opened; nothing is kept after this run");
    Install(StorageDatabase::OpenInMemory(), false);
}

}  // namespace

Status Storage::Open(const std::filesystem::path& folder) {
    Close();
    auto db = StorageDatabase::Open(folder / kFileName);
    if (!db) return db.status();
    Install(std::move(*db), true);
    return Status::Ok();
}

void Storage::Close() {
    Opened& c = Current();
    c.records.reset();
    c.settings.reset();
    c.db.reset();
    c.onDisk = false;
}

bool Storage::IsOpen() {
    // False on the in-memory database too, although Settings() and Records() work there.
    return Current().onDisk;
}

SettingsStore& Storage::Settings() {
    EnsureOpen();
    return *Current().settings;
}

bool Storage::TakeLossNotice() {
    EnsureOpen();
    Opened& c = Current();
    // A file database tracks its own notice. In memory, lossTaken does: the first call gives true,
    // later ones false until the next Install.
    if (c.onDisk && c.db) return c.db->TakeLossNotice();
    if (c.lossTaken) return false;
    c.lossTaken = true;
    return true;
}

RecordStore& Storage::Records() {
    EnsureOpen();
    return *Current().records;
}

}  // namespace engine
