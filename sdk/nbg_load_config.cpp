/*
 * Copies a channel's settings into the static fields of StaticStringsKey by way of a table from
 * key to field. LoadSDKConfig and GetConfigByKey both go through ParseAndroidConfig, which gets
 * the pairs from NBGLoadPropertiesConfig, stores the recognised ones and returns the whole list.
 * This class keeps no list between calls, so each lookup asks for the pairs again and rewrites the
 * stored fields.
 */
#include "sdk/nbg_load_config.h"

#include <algorithm>
#include <cctype>

#include "sdk/config_keys.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_load_properties_config.h"
#include "sdk/sdk_types.h"
#include "sdk/static_strings_key.h"

namespace sdk {

namespace {

struct Row {
    const char* key;
    std::string* field;
    bool secret;  // logged masked
};

using K = ConfigKeys;
using F = StaticStringsKey;
// Incoming keys are lowered before the comparison but these are not, so a key constant with an
// upper-case letter would never match. The two native id rows share AdNativeId; if a file has both
// keys, the later pair wins.
const Row kRows[] = {
    {K::AppName, &F::AppName, false},
    {K::PackageName, &F::PackageName, false},
    {K::UmAppKey, &F::UmAppKey, true},
    {K::Channel, &F::Channel, false},
    {K::GaKey, &F::GaKey, true},
    {K::GaSecretKey, &F::GaSecretKey, true},
    {K::AttributionApiKey, &F::AttributionApiKey, true},
    {K::AdmobId, &F::AdmobId, false},
    {K::AdAppId, &F::AdAppId, false},
    {K::AdAppKey, &F::AdAppKey, true},
    {K::AdInterstitialId, &F::AdInterstitialId, false},
    {K::AdRewardId, &F::AdRewardId, false},
    {K::AdSplashId, &F::AdSplashId, false},
    {K::AdTemplateNativeId, &F::AdNativeId, false},
    {K::AdRenderNativeId, &F::AdNativeId, false},
    {K::AdBannerId, &F::AdBannerId, false},
    {K::AdNativeBannerId, &F::AdNativeBannerId, false},
    {K::AdNativeSplashId, &F::AdNativeSplashId, false},
    {K::NboAge, &F::NboAge, false},
    {K::NboTheme, &F::NboTheme, false},
    {K::NboUrlPrivacy, &F::NboUrlPrivacy, false},
    {K::NboUrlAgreement, &F::NboUrlAgreement, false},
    {K::NboUrlMoregame, &F::NboUrlMoregame, false},
};

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void NBGLoadConfig::LoadSDKConfig() {
    ParseAndroidConfig();
}

std::vector<PlayerPrefPair> NBGLoadConfig::ParseAndroidConfig() {
    return ParseAndroidConfig(AppChannel::GW002);
}

std::vector<PlayerPrefPair> NBGLoadConfig::ParseAndroidConfig(AppChannel _appChannel) {
    std::vector<PlayerPrefPair> configs = NBGLoadPropertiesConfig::GetNemboConfig(_appChannel);
    // Fields whose keys are absent from this list keep what an earlier call stored.
    ParseConfigsInner(configs);
    return configs;
}

std::vector<PlayerPrefPair> NBGLoadConfig::ParseiOSConfig() {
    return {};
}

std::vector<PlayerPrefPair> NBGLoadConfig::ParseiOSConfigInner() {
    return {};
}

void NBGLoadConfig::ParseConfigsInner(const std::vector<PlayerPrefPair>& _configs) {
    NBGDebugger::LogDebug("SDK configuration: storing the recognised keys");
    for (const PlayerPrefPair& pair : _configs) {
        const std::string value = pair.ValueText();
        const std::string key = Lower(pair.Key);
        auto row =
            std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return key == r.key; });
        // A skipped pair stays in the caller's list, so GetConfigByKey can still find it.
        if (row == std::end(kRows)) continue;
        *row->field = value;
        // A 32-byte secret shows as "(masked, 32 bytes)".
        NBGDebugger::LogDebug(pair.Key + " = " +
                              (row->secret ? "(masked, " + std::to_string(value.size()) + " bytes)" : value));
    }
    NBGDebugger::LogDebug("SDK configuration: stored");
}

std::string NBGLoadConfig::GetConfigByKey(const std::string& _key, AppChannel _appChannel) {
    // Matching is case-sensitive here, unlike in the storing step, so a key can fill its field and
    // still not be found.
    for (const PlayerPrefPair& pair : ParseAndroidConfig(_appChannel))
        if (pair.Key == _key) return pair.ValueText();
    return kBlankText;
}

}  // namespace sdk
