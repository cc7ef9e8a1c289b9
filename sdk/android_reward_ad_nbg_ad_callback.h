#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// Rewarded advert events. The result reaches the result action and a show failure the show-failed
// action, each on the main thread; a click reaches the click action, which stays stored.
class AndroidRewardADNBGAdCallback : public AndroidJavaProxy {
  public:
    AndroidRewardADNBGAdCallback();
    void onLoaded();
    void onLoadFail(int code, const std::string& msg);
    void onShow();
    void onShowFail(int code, const std::string& msg);
    void onClicked();
    void onClosed();
    void onSkip();
    void onReward(const std::string& msg, int code, bool isReward);
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
