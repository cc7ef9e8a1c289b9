#pragma once
#include <string>

#include "sdk/android_java_proxy.h"

namespace sdk {

// The life-cycle listener: the initialisation answer (success or failure alike run the start-up
// action once) and pause/resume, all delivered on the main thread.
class AndroidProxyCallback : public AndroidJavaProxy {
  public:
    AndroidProxyCallback();
    void onInitSuccess();
    void onInitFail();
    void onPause();
    void pauseGame();
    void onResume();
    void resumeGame();
    engine::Result<engine::JavaValue> Invoke(std::string_view method, const engine::JavaArgs& args) override;
};

}  // namespace sdk
