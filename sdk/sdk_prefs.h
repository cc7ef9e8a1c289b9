#pragma once
#include <functional>
#include <string>

namespace sdk {

// The stored integer settings of the SDK bridge. The composition root connects them to the game's
// stored settings; until then they live in memory.
class SdkPrefs {
  public:
    struct Backend {
        std::function<int(const std::string& key, int fallback)> getInt;
        std::function<void(const std::string& key, int value)> setInt;
    };
    static void SetBackend(Backend backend);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    // Disconnected, with nothing in memory (the world's teardown).
    static void Reset();
};

}  // namespace sdk
