#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// Function switches, delivered at once on the native caller's thread; the action stays stored.
// A key that names no FunctionType is an error returned to the native caller.
class AndroidFunctionSwitchCalllback : public AndroidJavaProxy {
  public:
    AndroidFunctionSwitchCalllback();
    engine::Status onFunctionSwitchResult(const std::string& functionKey, bool functionSwitch);
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
