#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "engine/storage/sql_statement.h"
#include "engine/storage/storage_database.h"

namespace engine {

// Whole JSON records (text) by key, in the same database as the settings. Each save is one
// transaction and replaces only its own key. Records are read straight from the database: they are
// loaded once per run by their owners, so no mirror is kept.
class RecordStore {
  public:
    // `db` may be null when no database could be made: every call then fails with an error.
    explicit RecordStore(std::shared_ptr<StorageDatabase> db);

    // Whether the store's file holds anything: false until the first record is saved.
    bool FileExists() const;
    bool HasKey(std::string_view key) const;
    Result<std::string> Load(std::string_view key) const;
    Status Save(std::string_view key, std::string_view json);
    // Moves a damaged record to the first free key "<key>.damaged-N", never overwriting one, and
    // returns that key. The other records stay as they are.
    Result<std::string> MoveAside(std::string_view key);

  private:
    Status Usable(std::string_view operation, std::string_view key) const;
    Status Failed(std::string_view operation, std::string_view key) const;

    std::shared_ptr<StorageDatabase> db_;
    mutable SqlStatement any_;
    mutable SqlStatement select_;
    SqlStatement upsert_;
    SqlStatement rename_;
};

}  // namespace engine
