#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// Interstitial advert events. A close and a show failure both run the done action once, on the
// main thread; the failure code only chooses the second log line.
class AndroidInterADNBGAdCallback : public AndroidJavaProxy {
  public:
    AndroidInterADNBGAdCallback();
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
