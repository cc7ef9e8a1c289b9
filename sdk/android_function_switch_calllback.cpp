/*
 * Checks a native switch result, turns its key text into a FunctionType and hands both to
 * functionSwitchAction. An error from the parse or the action travels back through Invoke to the
 * Java caller.
 */
#include "sdk/android_function_switch_calllback.h"

#include "engine/core/shown_value.h"
#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

AndroidFunctionSwitchCalllback::AndroidFunctionSwitchCalllback()
    : AndroidJavaProxy(native_names::kFunctionSwitchListener) {}

engine::Status AndroidFunctionSwitchCalllback::onFunctionSwitchResult(const std::string& functionKey,
                                                                      bool functionSwitch) {
    std::optional<FunctionType> key = ParseFunctionType(functionKey);
    if (!key)
        return engine::Status::Error("function switch key '" + engine::ShownValue::Of(functionKey) +
                                     "' names no FunctionType");
    // Passing false keeps the action stored, so one action can answer a series of keys. With an
    // empty slot the result is dropped and the status is still Ok.
    return NBGSDKCallback::functionSwitchAction.Deliver(false, *key, functionSwitch);
}

engine::Result<engine::JavaValue> AndroidFunctionSwitchCalllback::Invoke(std::string_view m,
                                                                         const engine::JavaArgs& a) {
    // The kind is checked before AsBool reads the switch; the key is taken as text unchecked.
    if (m != "onFunctionSwitchResult" || a.size() != 2 || a[1].kind() != engine::JavaValue::Kind::Bool)
        return Unknown(m, a);
    if (engine::Status st = onFunctionSwitchResult(a[0].AsText(), a[1].AsBool()); !st) return st;
    return Done();
}

}  // namespace sdk
