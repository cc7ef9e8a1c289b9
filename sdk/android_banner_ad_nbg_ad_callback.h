#pragma once
#include <string>

#include "sdk/android_ad_listener_proxy.h"

namespace sdk {

// Banner events: written to the debug log only.
class AndroidBannerADNBGAdCallback : public AndroidAdListenerProxy {
  public:
    AndroidBannerADNBGAdCallback();
    void onLoaded() override;
    void onLoadFail(int code, const std::string& msg) override;
    void onShow() override;
    void onShowFail(int code, const std::string& msg) override;
    void onClicked() override;
    void onClosed() override;
    void onSkip() override;
};

}  // namespace sdk
