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
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Storage::Settings().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Storage::Settings().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Storage::Settings().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Storage::Settings().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Storage::Settings().DeleteKey(key);
}

}  // namespace engine
