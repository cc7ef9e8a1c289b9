/*
 * Reads SDK settings from XML property lists into PlayerPrefPair lists. GetNemboConfig builds a
 * region's path for GetAllFromPlist, which reads from the data folder, while GetAllFromXML takes
 * its text from the engine's resources. Both end in PairsOf, which parses the text and converts
 * the values. A failure is logged and gives an empty list, so the result alone does not tell it
 * from a list without entries.
 */
#include "sdk/nbg_load_plist_config.h"

#include <type_traits>
#include <variant>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/property_list.h"
#include "engine/storage/text_file.h"
#include "sdk/native_sdk_host.h"

namespace sdk {

namespace {

const std::string& DataFolder() {
    // SaveFolder is asked once, on the first call; a later change of folder would not be noticed.
    static const std::string folder = NativeSdkHost::SaveFolder();
    return folder;
}

std::vector<PlayerPrefPair> PairsOf(std::string_view text, const std::string& source) {
    engine::Result<std::vector<engine::PropertyList::Entry>> entries =
        engine::PropertyList::ParseXml(text, source);
    if (!entries) {
        engine::Log::Error(entries.message());
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(entries->size());
    for (engine::PropertyList::Entry& e : *entries) {
        PlayerPrefPair pair{std::move(e.key), {}};
        std::visit(
            [&](auto& v) {
                // Chosen at compile time for each type the variant can hold. Only double is
                // narrowed, and it can lose digits: 16777217.0 becomes 16777216.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>)
                    pair.Value = static_cast<float>(v);
                else
                    pair.Value = std::move(v);
            },
            e.value);
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

}  // namespace

std::vector<PlayerPrefPair> NBGLoadPlistConfig::GetNemboConfig(const std::string& _configFile,
                                                               const std::string& region) {
    // Region "us" and file "app" give the data folder followed by "/sdk-config-ios/us/app.plist".
    return GetAllFromPlist(DataFolder() + kFolderPart + region + kSeparator + _configFile + kExtension);
}

std::vector<PlayerPrefPair> NBGLoadPlistConfig::GetAllFromPlist(const std::string& _configPath) {
    engine::Result<std::filesystem::path> inside = engine::TextFile::Inside(DataFolder(), _configPath);
    if (!inside) {
        engine::Log::Error(_configPath, ": refused as a property list: ", inside.message());
        return {};
    }
    std::error_code ec;
    // The overload with ec does not throw when the file system query fails.
    if (!std::filesystem::exists(*inside, ec)) {
        engine::Log::Error(_configPath, ": no property list there");
        return {};
    }
    engine::Result<std::string> text = engine::TextFile::Read(*inside);
    if (!text) {
        engine::Log::Error(text.message());
        return {};
    }
    return PairsOf(*text, _configPath);
}

std::vector<PlayerPrefPair> NBGLoadPlistConfig::GetAllFromXML(const std::string& _configPath) {
    // The path names a resource, so the data folder plays no part here.
    std::optional<std::string> text = engine::Resources::LoadText(_configPath);
    if (!text) {
        engine::Log::Error(_configPath, ": no property list there among the resources");
        return {};
    }
    return PairsOf(*text, _configPath);
}

}  // namespace sdk
