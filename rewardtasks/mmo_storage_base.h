#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/status.h"
#include "engine/storage/json.h"

namespace rewardtasks {

namespace storage_detail {
// The application build's identifier (fixed at compile time; tests stand in another build).
std::string& BuildId();
std::string FirstRunKey(std::string_view className);
std::string BuildRunKey(std::string_view className);
// The stored record under `key`, parsed; none when absent. A record that is not JSON is moved aside.
// `untouchable` turns true when a record is stored but could be neither read nor kept aside: it
// must then not be written over.
std::unique_ptr<engine::Json> ReadRecord(std::string_view key, bool& untouchable);
// Keeps a damaged record under a backup key and reports both keys; false when it could not.
bool MoveRecordAside(std::string_view key, std::string_view reason);
void WriteRecord(std::string_view key, const engine::Json& json);
// Logs that a save of `key` was refused to protect the stored record.
void LogProtected(std::string_view key);
bool TakeFlag(const std::string& key);
}  // namespace storage_detail

// Makes T a stored singleton: one instance per process, read from the record store on first use
// (key: T::kClassName), created with defaults when nothing usable is stored, and written back whole
// by Save. T supplies kClassName, `engine::Json ToJson() const` and
// `static engine::Result<std::unique_ptr<T>> FromJson(const engine::Json&)`, which checks field
// types and ranges.
template <class T>
class MMOStorageBase {
  public:
    virtual ~MMOStorageBase() = default;

    static T& Instance() {
        if (!Slot()) Load();
        return *Slot();
    }

    // A damaged stored record is kept under a backup key, reported, and replaced by defaults. One
    // that cannot be read or kept aside is never written over: this run plays on defaults unsaved.
    static void Load() {
        std::unique_ptr<T> instance;
        bool untouchable = false;
        if (auto json = storage_detail::ReadRecord(T::kClassName, untouchable)) {
            auto parsed = T::FromJson(*json);
            if (parsed)
                instance = std::move(*parsed);
            else if (!storage_detail::MoveRecordAside(T::kClassName, parsed.message()))
                untouchable = true;
        }
        Protected() = untouchable;
        const bool fresh = !instance;
        Slot() = fresh ? std::make_unique<T>() : std::move(instance);
        if (fresh && storage_detail::TakeFlag(storage_detail::FirstRunKey(T::kClassName)))
            Slot()->InitFirstDefault();
        if (storage_detail::TakeFlag(storage_detail::BuildRunKey(T::kClassName))) Slot()->InitBuildDefault();
        Save();
    }

    static void Save() {
        if (!Slot()) return;
        if (Protected()) {
            storage_detail::LogProtected(T::kClassName);
            return;
        }
        storage_detail::WriteRecord(T::kClassName, Slot()->ToJson());
    }

    // Forgets the instance; the next use reads the store again, as a new process would.
    static void Unload() {
        Slot().reset();
        Protected() = false;
    }

    virtual void InitBuildDefault() {}
    virtual void InitFirstDefault() {}

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static bool& Protected() {
        static bool stored = false;
        return stored;
    }
};

}  // namespace rewardtasks
