#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/storage/sql_statement.h"
#include "engine/storage/storage_database.h"

namespace engine {

// Int, float and text settings by key. Reads come from an in-memory mirror loaded once; every change
// is written through at once as one SQLite transaction. A key read as another type than it was
// written with gives the default. Floats round-trip bit for bit.
class SettingsStore {
  public:
    // `db` may be null when no database could be made at all: the mirror then holds the values for
    // this run only.
    explicit SettingsStore(std::shared_ptr<StorageDatabase> db);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

  private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    void Load();
    template <class T>
    const T* Find(std::string_view key, std::string_view operation) const;
    void Set(std::string_view key, Value value, std::string_view operation);

    std::shared_ptr<StorageDatabase> db_;
    SqlStatement upsert_;
    SqlStatement delete_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> mirror_;
};

}  // namespace engine
