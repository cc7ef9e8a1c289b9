#pragma once
#include <string>
#include <vector>

#include "sdk/nbg_enums.h"
#include "sdk/player_pref_pair.h"

namespace sdk {

// The entry points of the SDK configuration: the recognised keys of the channel's file go into
// StaticStringsKey. Nothing in the game calls them. Main thread only.
class NBGLoadConfig {
  public:
    // Reads and stores the configuration of the GW002 channel.
    static void LoadSDKConfig();
    // Reads and stores the channel's configuration, then answers the value of the first pair whose
    // key is exactly `_key`, or the blank text.
    static std::string GetConfigByKey(const std::string& _key, AppChannel _appChannel);

  private:
    static std::vector<PlayerPrefPair> ParseAndroidConfig();
    static std::vector<PlayerPrefPair> ParseAndroidConfig(AppChannel _appChannel);
    static std::vector<PlayerPrefPair> ParseiOSConfig();
    static std::vector<PlayerPrefPair> ParseiOSConfigInner();
    // Stores each pair whose key matches a recognised key in any letter case; the first matching row
    // of the key table takes it.
    static void ParseConfigsInner(const std::vector<PlayerPrefPair>& _configs);
};

}  // namespace sdk
