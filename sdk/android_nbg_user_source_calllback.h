#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// The user source, delivered at once on the native caller's thread.
class AndroidNBGUserSourceCalllback : public AndroidJavaProxy {
  public:
    AndroidNBGUserSourceCalllback();
    engine::Status onResult(bool isOrganic, const std::string& userSource);
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
