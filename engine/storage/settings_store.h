#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/core/status.h"
#include "engine/storage/sql_statement.h"
#include "engine/storage/storage_database.h"

namespace engine {

// Int, float and text settings by key. Reads come from an in-memory mirror loaded once; every change
// is written through at once as one SQLite transaction. A key read as another type than it was
// written with gives the default. Floats round-trip bit for bit.
//
// A change that cannot be written (a full disk, a read-only file) stays in the mirror, so this run
// goes on with it, and its setter returns an error; every change not yet written is tried again
// with the next change, in one transaction.
class SettingsStore {
  public:
    // `db` may be null when no database could be made at all: the mirror then holds the values for
    // this run only.
    explicit SettingsStore(std::shared_ptr<StorageDatabase> db);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    Status SetInt(std::string_view key, int value);
    Status SetFloat(std::string_view key, float value);
    Status SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    Status DeleteKey(std::string_view key);
    // Keys whose last change is not written yet.
    size_t unsavedCount() const { return unsaved_.size(); }

  private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    void Load();
    template <class T>
    const T* Find(std::string_view key, std::string_view operation) const;
    Status Set(std::string_view key, Value value, std::string_view operation);
    // Writes every unsaved key as the mirror has it (absent: deleted) in one transaction.
    Status WriteUnsaved(std::string_view operation, std::string_view key);
    bool WriteOne(const std::string& key);

    std::shared_ptr<StorageDatabase> db_;
    SqlStatement upsert_;
    SqlStatement delete_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> mirror_;
    std::set<std::string, std::less<>> unsaved_;
};

}  // namespace engine
