#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/nbg_enums.h"
#include "sdk/player_pref_pair.h"

namespace sdk {

// The SDK configuration file of a distribution channel, under the application's data folder. Only its
// static operations are used; the data folder is read when the class is first used.
class NBGLoadPropertiesConfig : public engine::Component {
  public:
    static constexpr const char* kTypeName = "NBGLoadPropertiesConfig";
    // The channel file's path after the data folder: kSeparator, kFirstPart, the channel part,
    // kNamePart, kExtension.
    static constexpr const char* kSeparator = "/";
    static constexpr const char* kFirstPart = "sdk-config/";
    static constexpr const char* kGooglePlayPart = "googleplay";
    static constexpr const char* kOtherChannelPart = "default";
    static constexpr const char* kNamePart = "/nembo";
    static constexpr const char* kExtension = ".properties";

    // The pairs of the channel's file.
    static std::vector<PlayerPrefPair> GetNemboConfig(AppChannel _appChannel);
    // The pairs of the file at `_configPath` under the data folder, in the table's order; empty when
    // the file is missing, unreadable, empty, or the path leaves the data folder (refused with an error).
    static std::vector<PlayerPrefPair> GetAllFromProperties(const std::string& _configPath);
};

}  // namespace sdk
