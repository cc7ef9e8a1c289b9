#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/status.h"
#include "engine/storage/sql_statement.h"

struct sqlite3;

namespace engine {

// The SQLite file that holds the stored settings and the record store. WAL journal with
// synchronous=NORMAL: every committed change survives a killed process.
//
// Main thread only: the thread that opened it owns it, and calls from any other thread are
// refused with an error (see OnOwnerThread).
class StorageDatabase {
  public:
    ~StorageDatabase();
    StorageDatabase(const StorageDatabase&) = delete;
    StorageDatabase& operator=(const StorageDatabase&) = delete;

    // Opens `file`, creating it and its folder when missing. The file's shape is checked before
    // anything writes to it: a file that is not a database, is corrupt, fails its integrity check,
    // has tables of another shape or holds only tables of some other program is never changed: it
    // is renamed aside (with its journal), an error naming both files is logged, and a fresh
    // database takes its place. A sound file that cannot be opened for writing (a read-only
    // folder, a full disk) is opened read-only, so what it holds still reads; every write then
    // fails. Other failures (permissions, a lock held elsewhere) are returned.
    static Result<std::shared_ptr<StorageDatabase>> Open(const std::filesystem::path& file);
    // A database that lives only as long as the process (storage used before it was opened).
    static std::shared_ptr<StorageDatabase> OpenInMemory();

    sqlite3* handle() const { return db_; }
    // The file's path; empty for an in-memory database.
    const std::filesystem::path& file() const { return file_; }
    bool readOnly() const { return readOnly_; }
    // True on the owning thread; otherwise logs an error naming `operation` and `key`.
    bool OnOwnerThread(std::string_view operation, std::string_view key) const;
    Result<SqlStatement> Prepare(std::string_view sql) const;
    // Logs the connection's last error for a failed statement.
    void LogFailure(std::string_view operation, std::string_view key) const;
    // The connection's last error, for a status.
    std::string LastError() const;

    // Whether changes reach the database: false while the last write failed, and always for a
    // read-only one. The stores report each write here.
    bool keeping() const { return keeping_; }
    void NoteWrite(bool kept);
    // True exactly once: the first time since opening that changes were not kept.
    bool TakeLossNotice();

  private:
    StorageDatabase(sqlite3* db, std::filesystem::path file, bool readOnly);
    sqlite3* db_;
    std::filesystem::path file_;
    std::thread::id owner_;
    bool readOnly_ = false;
    bool keeping_ = true;
    bool lossSeen_ = false;
    bool lossTaken_ = false;
};

}  // namespace engine
