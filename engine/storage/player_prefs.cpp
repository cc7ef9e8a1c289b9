/*
 * Passes each call unchanged to the settings store that Storage::Settings() returns, and hands its
 * answer or Status straight back. No state is kept here, so the store's rules hold: a value stored
 * as another type reads as the default, and with a database, a call off its owner thread gets the
 * default, false or an error.
 */
#include "engine/storage/player_prefs.h"

#include "engine/storage/settings_store.h"
#include "engine/storage/storage.h"

namespace engine {

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Storage::Settings().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Storage::Settings().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Storage::Settings().GetString(key, defaultValue);
}
Status PlayerPrefs::SetInt(std::string_view key, int value) {
    return Storage::Settings().SetInt(key, value);
}
Status PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Storage::Settings().SetFloat(key, value);
}
Status PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Storage::Settings().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Storage::Settings().HasKey(key);
}
Status PlayerPrefs::DeleteKey(std::string_view key) {
    return Storage::Settings().DeleteKey(key);
}

}  // namespace engine
