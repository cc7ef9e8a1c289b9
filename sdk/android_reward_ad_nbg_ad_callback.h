#pragma once
#include <string>

#include "sdk/android_ad_listener_proxy.h"

namespace sdk {

// Rewarded advert events. The result reaches the result action and a show failure the show-failed
// action, each on the main thread; a click reaches the click action, which stays stored.
class AndroidRewardADNBGAdCallback : public AndroidAdListenerProxy {
  public:
    AndroidRewardADNBGAdCallback();
    void onLoaded() override;
    void onLoadFail(int code, const std::string& msg) override;
    void onShow() override;
    void onShowFail(int code, const std::string& msg) override;
    void onClicked() override;
    void onClosed() override;
    void onSkip() override;
    void onReward(const std::string& msg, int code, bool isReward);

  protected:
    engine::Result<engine::JavaValue> InvokeOther(std::string_view method,
                                                  const engine::JavaArgs& args) override;
};

}  // namespace sdk
