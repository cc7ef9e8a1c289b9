#include "sdk/android_banner_ad_nbg_ad_callback.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidBannerADNBGAdCallback::AndroidBannerADNBGAdCallback() : AndroidJavaProxy(native_names::kAdListener) {}

void AndroidBannerADNBGAdCallback::onLoaded() {
    NBGDebugger::LogDebug(kAdLoaded);
}
void AndroidBannerADNBGAdCallback::onLoadFail(int code, const std::string& msg) {
    NBGDebugger::LogDebug("native SDK: banner failed to load, " + std::to_string(code) + ", " + msg);
}
void AndroidBannerADNBGAdCallback::onShow() {
    NBGDebugger::LogDebug(kAdShown);
}
void AndroidBannerADNBGAdCallback::onShowFail(int code, const std::string& msg) {
    NBGDebugger::LogDebug("native SDK: banner failed to show, " + std::to_string(code) + ", " + msg);
}
void AndroidBannerADNBGAdCallback::onClicked() {
    NBGDebugger::LogDebug(kAdClicked);
}
void AndroidBannerADNBGAdCallback::onClosed() {
    NBGDebugger::LogDebug(kAdClosed);
}
void AndroidBannerADNBGAdCallback::onSkip() {
    NBGDebugger::LogDebug(kAdSkipped);
}

engine::Result<engine::JavaValue> AndroidBannerADNBGAdCallback::Invoke(std::string_view m,
                                                                       const engine::JavaArgs& a) {
    if (a.empty()) {
        if (m == "onLoaded")
            onLoaded();
        else if (m == "onShow")
            onShow();
        else if (m == "onClicked")
            onClicked();
        else if (m == "onClosed")
            onClosed();
        else if (m == "onSkip")
            onSkip();
        else
            return Unknown(m, a);
        return Done();
    }
    if (a.size() == 2 && a[0].kind() == engine::JavaValue::Kind::Int) {
        if (m == "onLoadFail")
            onLoadFail(a[0].AsInt(), a[1].AsText());
        else if (m == "onShowFail")
            onShowFail(a[0].AsInt(), a[1].AsText());
        else
            return Unknown(m, a);
        return Done();
    }
    return Unknown(m, a);
}

}  // namespace sdk
