/*
 * Logs the native user source and hands it to userSourceAction; a failed delivery goes back
 * through Invoke to the Java caller.
 */
#include "sdk/android_nbg_user_source_calllback.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidNBGUserSourceCalllback::AndroidNBGUserSourceCalllback()
    : AndroidJavaProxy(native_names::kUserSourceListener) {}

engine::Status AndroidNBGUserSourceCalllback::onResult(bool isOrganic, const std::string& userSource) {
    NBGDebugger::LogDebug(std::string(kUserSourceLine) + (isOrganic ? "True" : "False") + ", " + userSource);
    // The slot is emptied after the action runs, so a repeated result is logged and answered with
    // Ok but reaches no action until one is stored again.
    return NBGSDKCallback::userSourceAction.Deliver(true, isOrganic, userSource);
}

engine::Result<engine::JavaValue> AndroidNBGUserSourceCalllback::Invoke(std::string_view m,
                                                                        const engine::JavaArgs& a) {
    if (m != "onResult" || a.size() != 2 || a[0].kind() != engine::JavaValue::Kind::Bool)
        return Unknown(m, a);
    if (engine::Status st = onResult(a[0].AsBool(), a[1].AsText()); !st) return st;
    return Done();
}

}  // namespace sdk
