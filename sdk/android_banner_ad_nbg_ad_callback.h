#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// Banner events: written to the debug log only.
class AndroidBannerADNBGAdCallback : public AndroidJavaProxy {
  public:
    AndroidBannerADNBGAdCallback();
    void onLoaded();
    void onLoadFail(int code, const std::string& msg);
    void onShow();
    void onShowFail(int code, const std::string& msg);
    void onClicked();
    void onClosed();
    void onSkip();
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
