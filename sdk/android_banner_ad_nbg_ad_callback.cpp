/*
 * Names the advert listener interface for the base proxy, which calls these hooks, and writes one
 * debug line per event. No NBGSDKCallback slot is touched, so a banner event runs no stored
 * action.
 */
#include "sdk/android_banner_ad_nbg_ad_callback.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidBannerADNBGAdCallback::AndroidBannerADNBGAdCallback()
    : AndroidAdListenerProxy(native_names::kAdListener) {}

void AndroidBannerADNBGAdCallback::onLoaded() {
    NBGDebugger::LogDebug(kAdLoaded);
}
// The code and message go no further than this line, as in onShowFail, so the log is where a
// banner failure can be told from another.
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

}  // namespace sdk
