#pragma once
#include <string>
#include <vector>

#include "sdk/player_pref_pair.h"

namespace sdk {

// The property-list form of the SDK configuration, for the other mobile platform. Nothing calls
// these. The data folder is read when the class is first used. Main thread only.
class NBGLoadPlistConfig {
  public:
    // A region's file: the data folder, kFolderPart, the region, kSeparator, the file name, kExtension.
    static constexpr const char* kFolderPart = "/sdk-config-ios/";
    static constexpr const char* kSeparator = "/";
    static constexpr const char* kExtension = ".plist";

    NBGLoadPlistConfig() = default;

    static std::vector<PlayerPrefPair> GetNemboConfig(const std::string& _configFile,
                                                      const std::string& region);
    // The entries of the property-list file at `_configPath`, which must lie inside the data folder;
    // reals become single-precision. A missing, refused, unreadable or malformed file is an error line
    // and an empty array.
    static std::vector<PlayerPrefPair> GetAllFromPlist(const std::string& _configPath);
    // The same for a property list kept as a text asset among the resources.
    static std::vector<PlayerPrefPair> GetAllFromXML(const std::string& _configPath);
};

}  // namespace sdk
