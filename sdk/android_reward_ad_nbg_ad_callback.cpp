/*
 * Logs each rewarded advert event and queues three kinds for stored actions: a failed show, a
 * click and the reward result. The base proxy routes the shared event names, and InvokeOther adds
 * onReward, whose three arguments match no hook there.
 */
#include "sdk/android_reward_ad_nbg_ad_callback.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidRewardADNBGAdCallback::AndroidRewardADNBGAdCallback()
    : AndroidAdListenerProxy(native_names::kRewardListener) {}

void AndroidRewardADNBGAdCallback::onLoaded() {
    NBGDebugger::LogDebug("native SDK: rewarded advert loaded");
}
void AndroidRewardADNBGAdCallback::onLoadFail(int code, const std::string& msg) {
    NBGDebugger::LogDebug("native SDK: rewarded advert failed to load, " + std::to_string(code) + ", " + msg);
}
void AndroidRewardADNBGAdCallback::onShow() {
    NBGDebugger::LogDebug("native SDK: rewarded advert shown");
}
// The code and message stay in the log, as the action takes no arguments. rewardResultAction is
// not touched, so it remains stored after a failed show.
void AndroidRewardADNBGAdCallback::onShowFail(int code, const std::string& msg) {
    NBGDebugger::LogDebug("native SDK: rewarded advert failed to show, " + std::to_string(code) + ", " + msg);
    // A throwing action is logged by the slot itself.
    QueueStep([] { static_cast<void>(NBGSDKCallback::rewardShowFailedAction.Deliver(true)); });
}
void AndroidRewardADNBGAdCallback::onClicked() {
    NBGDebugger::LogDebug("native SDK: rewarded advert clicked");
    // Passing false keeps the action, so each further click runs it again.
    QueueStep([] { static_cast<void>(NBGSDKCallback::rewardClickAction.Deliver(false)); });
}
// No slot is touched, so it makes no difference to the result whether the close arrives before or
// after onReward.
void AndroidRewardADNBGAdCallback::onClosed() {
    NBGDebugger::LogDebug("native SDK: rewarded advert closed");
}
void AndroidRewardADNBGAdCallback::onSkip() {
    NBGDebugger::LogDebug("native SDK: rewarded advert skipped");
}
// Only isReward reaches the action, and false is delivered just like true, so the action must
// check it. The slot is emptied afterwards: a second call before a new action is stored does no
// more than log.
void AndroidRewardADNBGAdCallback::onReward(const std::string& msg, int code, bool isReward) {
    NBGDebugger::LogDebug("native SDK: reward, " + msg + ", " + std::to_string(code) + ", " +
                          (isReward ? "True" : "False"));
    QueueStep([isReward] { static_cast<void>(NBGSDKCallback::rewardResultAction.Deliver(true, isReward)); });
}

engine::Result<engine::JavaValue> AndroidRewardADNBGAdCallback::InvokeOther(std::string_view m,
                                                                            const engine::JavaArgs& a) {
    using K = engine::JavaValue::Kind;
    // Kinds are checked before AsInt and AsBool read the values; an onReward with other arguments
    // ends in the Unknown error.
    if (m == "onReward" && a.size() == 3 && a[1].kind() == K::Int && a[2].kind() == K::Bool) {
        onReward(a[0].AsText(), a[1].AsInt(), a[2].AsBool());
        return Done();
    }
    return Unknown(m, a);
}

}  // namespace sdk
