#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// Common results, delivered at once on the native caller's thread; the code passes unchecked.
class AndroidNBGCommonCalllback : public AndroidJavaProxy {
  public:
    AndroidNBGCommonCalllback();
    engine::Status onCall(int code, const std::string& msg);
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
