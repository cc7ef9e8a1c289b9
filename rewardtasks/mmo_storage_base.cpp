/*
 * Reads, parses, sets aside and writes stored records as JSON text, and keeps one-time flags in
 * the settings store. A load goes through ReadRecord: a null result means that defaults are
 * needed, and its flag tells the caller whether saving is still allowed. The first-run and build
 * keys are each meant for TakeFlag, which answers true while the flag is not yet stored.
 */
#include "rewardtasks/mmo_storage_base.h"

#include "engine/core/log.h"
#include "engine/storage/record_store.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/storage.h"

#ifndef SS_BUILD_ID
#define SS_BUILD_ID "dev"
#endif

namespace rewardtasks::storage_detail {

std::string& BuildId() {
    static std::string id = SS_BUILD_ID;
    return id;
}

std::string FirstRunKey(std::string_view className) {
    return "MMOFirstInit_" + std::string(className);
}

std::string BuildRunKey(std::string_view className) {
    // The build id is part of the key, so a new id finds no flag and the build defaults run once
    // more: class "A" with id "dev" gives MMOBuildInit_Adev.
    return "MMOBuildInit_" + std::string(className) + BuildId();
}

std::unique_ptr<engine::Json> ReadRecord(std::string_view key, bool& untouchable) {
    engine::RecordStore& records = engine::Storage::Records();
    if (!records.FileExists() || !records.HasKey(key)) return nullptr;
    auto text = records.Load(key);
    if (!text) {
        engine::Log::Error("stored record: ", text.message(), "; it is left as it is and not saved over");
        // A failed read does not prove damage, so nothing is moved; the flag stops a later save
        // from replacing the record with defaults.
        untouchable = true;
        return nullptr;
    }
    auto json = engine::ParseJson(*text, "stored record " + std::string(key));
    if (!json) {
        // Once the damaged text is kept under another key, saving under this one loses nothing;
        // only a failed move has to block it.
        if (!MoveRecordAside(key, json.message())) untouchable = true;
        return nullptr;
    }
    return std::make_unique<engine::Json>(std::move(*json));
}

bool MoveRecordAside(std::string_view key, std::string_view reason) {
    auto aside = engine::Storage::Records().MoveAside(key);
    if (aside) {
        engine::Log::Error("stored record \"", key, "\" is damaged (", reason, "); kept as \"", *aside,
                           "\", starting from defaults");
        return true;
    }
    engine::Log::Error("stored record \"", key, "\" is damaged (", reason, ") and could not be kept aside (",
                       aside.message(), "); this run starts from defaults and never saves over it");
    return false;
}

void LogProtected(std::string_view key) {
    engine::Log::Warning("stored record \"", key, "\" not saved: the stored one could not be kept aside");
}

void WriteRecord(std::string_view key, const engine::Json& json) {
    if (auto s = engine::Storage::Records().Save(key, json.dump()); !s)
        engine::Log::Error("stored record \"", key, "\" not saved: ", s.message());
}

bool TakeFlag(const std::string& key) {
    engine::SettingsStore& settings = engine::Storage::Settings();
    // An absent key reads as 0 and counts as not taken.
    if (settings.GetInt(key, 0) == 1) return false;
    // Unsaved, the flag is taken again next run; the store reports the failure.
    (void)settings.SetInt(key, 1);
    return true;
}

}  // namespace rewardtasks::storage_detail
