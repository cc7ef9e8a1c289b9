/*
 * Logs the interstitial's events and, after a close or a failed show, queues
 * interstitialDoneAction through DeliverDone. The other events change nothing but the log.
 */
#include "sdk/android_inter_ad_nbg_ad_callback.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

namespace {
// The slot is read when the queued step runs, not when the event arrives, so the action stored by
// then is the one called. Passing true empties the slot afterwards: a second ending event finds
// nothing to run unless a new action was set.
void DeliverDone() {
    // A throwing action is logged by the slot itself.
    QueueStep([] { static_cast<void>(NBGSDKCallback::interstitialDoneAction.Deliver(true)); });
}
}  // namespace

AndroidInterADNBGAdCallback::AndroidInterADNBGAdCallback()
    : AndroidAdListenerProxy(native_names::kAdListener) {}

void AndroidInterADNBGAdCallback::onLoaded() {
    NBGDebugger::LogDebug(kAdLoaded);
}
void AndroidInterADNBGAdCallback::onLoadFail(int, const std::string&) {
    NBGDebugger::LogDebug("native SDK: interstitial failed to load");
}
void AndroidInterADNBGAdCallback::onShow() {
    NBGDebugger::LogDebug(kAdShown);
}
// Every branch falls through to DeliverDone, so whoever waits for the advert to end is told even
// when it never appeared.
void AndroidInterADNBGAdCallback::onShowFail(int code, const std::string&) {
    NBGDebugger::LogDebug("native SDK: interstitial failed to show");
    if (code == static_cast<int>(AdShowFailCodeType::AdIsNotReady)) {
        NBGDebugger::LogDebug("native SDK: interstitial was not ready");
    } else if (code == static_cast<int>(AdShowFailCodeType::AdIsReadyCannotShow)) {
        NBGDebugger::LogDebug("native SDK: interstitial was ready but could not show");
    } else {
        NBGDebugger::LogDebug("native SDK: interstitial failed for another reason");
    }
    DeliverDone();
}
void AndroidInterADNBGAdCallback::onClicked() {
    NBGDebugger::LogDebug(kAdClicked);
}
void AndroidInterADNBGAdCallback::onClosed() {
    NBGDebugger::LogDebug(kAdClosed);
    DeliverDone();
}
// The done action is left to onClosed or onShowFail; running it here too could use up the slot
// early.
void AndroidInterADNBGAdCallback::onSkip() {
    NBGDebugger::LogDebug(kAdSkipped);
}

}  // namespace sdk
