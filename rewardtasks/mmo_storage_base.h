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
std::unique_ptr<engine::Json> ReadRecord(std::string_view key);
// Keeps a damaged record under a backup key and reports both keys.
void MoveRecordAside(std::string_view key, std::string_view reason);
void WriteRecord(std::string_view key, const engine::Json& json);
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

    // A damaged stored record is kept under a backup key, reported, and replaced by defaults.
    static void Load() {
        std::unique_ptr<T> instance;
        if (auto json = storage_detail::ReadRecord(T::kClassName)) {
            auto parsed = T::FromJson(*json);
            if (parsed)
                instance = std::move(*parsed);
            else
                storage_detail::MoveRecordAside(T::kClassName, parsed.message());
        }
        const bool fresh = !instance;
        Slot() = fresh ? std::make_unique<T>() : std::move(instance);
        if (fresh && storage_detail::TakeFlag(storage_detail::FirstRunKey(T::kClassName)))
            Slot()->InitFirstDefault();
        if (storage_detail::TakeFlag(storage_detail::BuildRunKey(T::kClassName))) Slot()->InitBuildDefault();
        Save();
    }

    static void Save() {
        if (Slot()) storage_detail::WriteRecord(T::kClassName, Slot()->ToJson());
    }

    // Forgets the instance; the next use reads the store again, as a new process would.
    static void Unload() { Slot().reset(); }

    virtual void InitBuildDefault() {}
    virtual void InitFirstDefault() {}

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace rewardtasks
