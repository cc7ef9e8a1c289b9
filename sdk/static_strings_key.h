/*
 * Keeps the parsed configuration as static strings that the whole program shares. Being inline,
 * they are defined here once for every file that includes the header. A blank value can mean a key
 * that was absent or one configured as blank; the string alone does not tell which.
 */
#pragma once
#include <string>

#include "sdk/sdk_types.h"

namespace sdk {

// The configured values of the recognised configuration keys, blank until a parse stores them. Both
// native-advert keys fill AdNativeId. Main thread only.
class StaticStringsKey {
  public:
    // A field added to this list also needs its line in Reset, or its value would outlive the
    // teardown and reach the next world.
    static inline std::string AppName = kBlankText;
    static inline std::string PackageName = kBlankText;
    static inline std::string UmAppKey = kBlankText;
    static inline std::string Channel = kBlankText;
    static inline std::string GaKey = kBlankText;
    static inline std::string GaSecretKey = kBlankText;
    static inline std::string AttributionApiKey = kBlankText;
    static inline std::string AdmobId = kBlankText;
    static inline std::string AdAppId = kBlankText;
    static inline std::string AdAppKey = kBlankText;
    static inline std::string AdInterstitialId = kBlankText;
    static inline std::string AdRewardId = kBlankText;
    static inline std::string AdSplashId = kBlankText;
    // Two keys share this field, so its value does not show which of them supplied it. The native
    // banner and native splash have fields of their own.
    static inline std::string AdNativeId = kBlankText;
    static inline std::string AdBannerId = kBlankText;
    static inline std::string AdNativeBannerId = kBlankText;
    static inline std::string AdNativeSplashId = kBlankText;
    static inline std::string NboAge = kBlankText;
    static inline std::string NboTheme = kBlankText;
    static inline std::string NboUrlPrivacy = kBlankText;
    static inline std::string NboUrlAgreement = kBlankText;
    static inline std::string NboUrlMoregame = kBlankText;

    // Every value blank again (the world's teardown).
    static void Reset() {
        // Assignment keeps the string objects, so references to them stay valid, but a pointer
        // taken earlier with c_str() must not be used afterwards.
        AppName = kBlankText;
        PackageName = kBlankText;
        UmAppKey = kBlankText;
        Channel = kBlankText;
        GaKey = kBlankText;
        GaSecretKey = kBlankText;
        AttributionApiKey = kBlankText;
        AdmobId = kBlankText;
        AdAppId = kBlankText;
        AdAppKey = kBlankText;
        AdInterstitialId = kBlankText;
        AdRewardId = kBlankText;
        AdSplashId = kBlankText;
        AdNativeId = kBlankText;
        AdBannerId = kBlankText;
        AdNativeBannerId = kBlankText;
        AdNativeSplashId = kBlankText;
        NboAge = kBlankText;
        NboTheme = kBlankText;
        NboUrlPrivacy = kBlankText;
        NboUrlAgreement = kBlankText;
        NboUrlMoregame = kBlankText;
    }
};

}  // namespace sdk
