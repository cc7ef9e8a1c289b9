#pragma once
#include <filesystem>
#include <memory>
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

    // Opens `file`, creating it and its folder when missing. A file that is not a database, is
    // corrupt, fails its integrity check or has tables of another shape is never overwritten: it is
    // renamed aside (with its journal), an error naming both files is logged, and a fresh database
    // takes its place. Other failures (permissions, a lock held elsewhere) are returned.
    static Result<std::shared_ptr<StorageDatabase>> Open(const std::filesystem::path& file);
    // A database that lives only as long as the process (storage used before it was opened).
    static std::shared_ptr<StorageDatabase> OpenInMemory();

    sqlite3* handle() const { return db_; }
    // The file's path; empty for an in-memory database.
    const std::filesystem::path& file() const { return file_; }
    // True on the owning thread; otherwise logs an error naming `operation` and `key`.
    bool OnOwnerThread(std::string_view operation, std::string_view key) const;
    Result<SqlStatement> Prepare(std::string_view sql) const;
    // Logs the connection's last error for a failed statement.
    void LogFailure(std::string_view operation, std::string_view key) const;

  private:
    StorageDatabase(sqlite3* db, std::filesystem::path file);
    sqlite3* db_;
    std::filesystem::path file_;
    std::thread::id owner_;
};

}  // namespace engine
