/*
 * Gives each configuration key a compile-time constant, so a mistyped constant name stops the
 * build, while a mistyped literal would only miss its entry at run time. The constants are static
 * and the class keeps no state, so they are used without an object.
 */
#pragma once

namespace sdk {

// The keys of the SDK configuration file that the reader recognises, letter for letter.
class ConfigKeys {
  public:
    ConfigKeys() = default;

    static constexpr const char* AppName = "app_name";
    static constexpr const char* PackageName = "package_name";
    static constexpr const char* UmAppKey = "um_app_key";
    static constexpr const char* Channel = "channel";
    static constexpr const char* GaKey = "ga_key";
    static constexpr const char* GaSecretKey = "ga_secretkey";
    // The constant's name and the key's text differ here; a file is matched by the text.
    static constexpr const char* AttributionApiKey = "tenjin_api_key";
    static constexpr const char* AdmobId = "admob_id";
    static constexpr const char* AdAppId = "ad_appid";
    static constexpr const char* AdAppKey = "ad_appkey";
    static constexpr const char* AdInterstitialId = "ad_interstital_id";
    static constexpr const char* AdRewardId = "ad_reward_id";
    static constexpr const char* AdSplashId = "ad_splash_id";
    // The text, not the constant's name, is the key: changing even one letter makes it a different
    // key, which existing configuration files do not contain.
    static constexpr const char* AdTemplateNativeId = "ad_templete_natvie_id";
    static constexpr const char* AdRenderNativeId = "ad_render_native_id";
    static constexpr const char* AdBannerId = "ad_banner_id";
    static constexpr const char* AdNativeBannerId = "ad_native_banner_id";
    static constexpr const char* AdNativeSplashId = "ad_native_splash_id";
    static constexpr const char* NboAge = "nbo_age";
    static constexpr const char* NboTheme = "nbo_theme";
    static constexpr const char* NboUrlPrivacy = "nbo_url_privacy";
    static constexpr const char* NboUrlAgreement = "nbo_url_agreement";
    static constexpr const char* NboUrlMoregame = "nbo_url_moregame";
};

}  // namespace sdk
