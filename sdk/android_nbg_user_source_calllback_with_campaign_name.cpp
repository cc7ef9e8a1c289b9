/*
 * Logs the user source together with its campaign name and hands all three values to
 * userSourceWithCampaignAction. A failed delivery goes back through Invoke to the Java caller.
 */
#include "sdk/android_nbg_user_source_calllback_with_campaign_name.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidNBGUserSourceCalllbackWithCampaignName::AndroidNBGUserSourceCalllbackWithCampaignName()
    : AndroidJavaProxy(native_names::kUserSourceCampaignListener) {}

engine::Status AndroidNBGUserSourceCalllbackWithCampaignName::onResult(bool isOrganic,
                                                                       const std::string& userSource,
                                                                       const std::string& campaignName) {
    NBGDebugger::LogDebug(std::string(kUserSourceLine) + (isOrganic ? "True" : "False") + ", " + userSource +
                          ", " + campaignName);
    // This slot is separate from userSourceAction, so emptying it after the call leaves an action
    // stored there untouched.
    return NBGSDKCallback::userSourceWithCampaignAction.Deliver(true, isOrganic, userSource, campaignName);
}

engine::Result<engine::JavaValue> AndroidNBGUserSourceCalllbackWithCampaignName::Invoke(
    std::string_view m, const engine::JavaArgs& a) {
    // The argument count sets this onResult apart from the two-argument one, which gets the
    // Unknown error here.
    if (m != "onResult" || a.size() != 3 || a[0].kind() != engine::JavaValue::Kind::Bool)
        return Unknown(m, a);
    if (engine::Status st = onResult(a[0].AsBool(), a[1].AsText(), a[2].AsText()); !st) return st;
    return Done();
}

}  // namespace sdk
