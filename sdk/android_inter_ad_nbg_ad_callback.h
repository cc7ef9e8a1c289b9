#pragma once
#include <string>

#include "sdk/android_ad_listener_proxy.h"

namespace sdk {

// Interstitial advert events. A close and a show failure both run the done action once, on the
// main thread; the failure code only chooses the second log line.
class AndroidInterADNBGAdCallback : public AndroidAdListenerProxy {
  public:
    AndroidInterADNBGAdCallback();
    void onLoaded() override;
    void onLoadFail(int code, const std::string& msg) override;
    void onShow() override;
    void onShowFail(int code, const std::string& msg) override;
    void onClicked() override;
    void onClosed() override;
    void onSkip() override;
};

}  // namespace sdk
