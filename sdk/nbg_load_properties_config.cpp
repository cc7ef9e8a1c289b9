/*
 * Picks a channel's properties file and turns it into key and value pairs. GetNemboConfig only
 * composes the relative path; GetAllFromProperties checks it against the data folder, loads the
 * table and moves its entries into a list. Refused, failed and empty reads all return an empty
 * list, told apart only in the log.
 */
#include "sdk/nbg_load_properties_config.h"

#include "engine/storage/text_file.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_properties.h"

namespace sdk {

namespace {

// The data folder and its separator, joined once.
const std::string& DataRoot() {
    static const std::string root = NativeSdkHost::SaveFolder() + NBGLoadPropertiesConfig::kSeparator;
    return root;
}

}  // namespace

std::vector<PlayerPrefPair> NBGLoadPropertiesConfig::GetNemboConfig(AppChannel _appChannel) {
    // GooglePlay gives "sdk-config/googleplay/nembo.properties"; any other channel, None included,
    // gives "sdk-config/default/nembo.properties".
    const std::string path = std::string(kFirstPart) +
                             (_appChannel == AppChannel::GooglePlay ? kGooglePlayPart : kOtherChannelPart) +
                             kNamePart + kExtension;
    return GetAllFromProperties(path);
}

std::vector<PlayerPrefPair> NBGLoadPropertiesConfig::GetAllFromProperties(const std::string& _configPath) {
    const std::string fullPath = DataRoot() + _configPath;
    NBGDebugger::LogDebug("SDK configuration: reading " + fullPath + " (" + _configPath + ")");
    engine::Result<std::filesystem::path> inside = engine::TextFile::Inside(DataRoot(), _configPath);
    if (!inside) {
        NBGDebugger::LogError("SDK configuration: refused " + _configPath + ": " + inside.message());
        return {};
    }
    // Loads the path that Inside returned rather than fullPath, so the file opened is the one that
    // was checked.
    std::optional<NBGProperties::Table> table = NBGProperties::Load(inside->string());
    if (!table || table->empty()) {
        NBGDebugger::LogDebug("SDK configuration: nothing read from " + fullPath);
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(table->size());
    for (auto& [key, value] : *table) pairs.push_back({std::move(key), std::move(value)});
    return pairs;
}

}  // namespace sdk
