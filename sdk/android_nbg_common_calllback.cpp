/*
 * Logs a native common result and hands it to commonAction; an error from the action goes back
 * through Invoke to the Java caller.
 */
#include "sdk/android_nbg_common_calllback.h"

#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidNBGCommonCalllback::AndroidNBGCommonCalllback() : AndroidJavaProxy(native_names::kCommonListener) {}

engine::Status AndroidNBGCommonCalllback::onCall(int code, const std::string& msg) {
    NBGDebugger::LogDebug("native SDK: common result, " + std::to_string(code) + ", " + msg);
    // Passing true empties the slot after the call, so a later result is only logged until a new
    // action is stored. The action must cope with codes that match no enumerator.
    return NBGSDKCallback::commonAction.Deliver(true, static_cast<CommonCallbackCode>(code), msg);
}

engine::Result<engine::JavaValue> AndroidNBGCommonCalllback::Invoke(std::string_view m,
                                                                    const engine::JavaArgs& a) {
    if (m != "onCall" || a.size() != 2 || a[0].kind() != engine::JavaValue::Kind::Int) return Unknown(m, a);
    if (engine::Status st = onCall(a[0].AsInt(), a[1].AsText()); !st) return st;
    return Done();
}

}  // namespace sdk
