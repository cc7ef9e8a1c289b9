/*
 * Sends integer settings to a connected backend or, without one, to a map in memory, under one
 * mutex. Values already in the map are not passed on when a backend is connected.
 */
#include "sdk/sdk_prefs.h"

#include <map>
#include <mutex>

namespace sdk {
namespace {
std::mutex gMutex;
SdkPrefs::Backend gBackend;
std::map<std::string, int> gMemory;
}  // namespace

void SdkPrefs::SetBackend(Backend backend) {
    std::lock_guard lock(gMutex);
    gBackend = std::move(backend);
}

int SdkPrefs::GetInt(const std::string& key, int fallback) {
    std::lock_guard lock(gMutex);
    // The backend runs with gMutex held, and the mutex is not recursive, so a backend function
    // must not call SdkPrefs.
    if (gBackend.getInt) return gBackend.getInt(key, fallback);
    auto it = gMemory.find(key);
    return it == gMemory.end() ? fallback : it->second;
}

void SdkPrefs::SetInt(const std::string& key, int value) {
    std::lock_guard lock(gMutex);
    if (gBackend.setInt) {
        gBackend.setInt(key, value);
        return;
    }
    gMemory[key] = value;
}

void SdkPrefs::Reset() {
    std::lock_guard lock(gMutex);
    gBackend = {};
    gMemory.clear();
}

}  // namespace sdk
