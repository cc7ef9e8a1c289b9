#pragma once
#include <string>
#include <string_view>

#include "sdk/android_java_proxy.h"

namespace sdk {

// Base of the advert listener proxies (banner, interstitial, rewarded): the native side's calls of the
// advert listener interface, by name and arguments, reach the event hooks below. A listener with more
// methods than these answers them in InvokeOther.
class AndroidAdListenerProxy : public AndroidJavaProxy {
  public:
    using AndroidJavaProxy::AndroidJavaProxy;

    virtual void onLoaded() = 0;
    virtual void onLoadFail(int code, const std::string& msg) = 0;
    virtual void onShow() = 0;
    virtual void onShowFail(int code, const std::string& msg) = 0;
    virtual void onClicked() = 0;
    virtual void onClosed() = 0;
    virtual void onSkip() = 0;

    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) final;

  protected:
    // A method beyond the advert listener's; unknown unless the listener answers it.
    virtual engine::Result<engine::JavaValue> InvokeOther(std::string_view method,
                                                          const engine::JavaArgs& args) {
        return Unknown(method, args);
    }
};

}  // namespace sdk
