/*
 * Creates the process's bridge on first use and files the game's listeners. The listeners go into
 * static slots of NBGSDKCallback, not into the bridge object.
 */
#include "sdk/nbg_native_interface.h"

#include "sdk/loom.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_native_interface_android.h"
#include "sdk/nbg_native_interface_default.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {
namespace {
// Process-wide and never replaced; released only at exit.
std::unique_ptr<NBGNativeInterface> gInstance;
}  // namespace

NBGNativeInterface& NBGNativeInterface::Instance() {
    // The test takes no lock, which is why first use belongs on the main thread.
    if (!gInstance) {
        // Native answers are queued on the dispatcher, which must exist on the main thread first.
        Loom::Current();
        auto android = NBGNativeInterfaceAndroid::Create();
        if (android) {
            gInstance = std::move(*android);
        } else {
            NBGDebugger::LogError("native SDK unavailable, using the inert interface: " + android.message());
            // The choice is final: later calls find gInstance set and do not try Android again.
            gInstance = std::make_unique<NBGNativeInterfaceDefault>();
        }
    }
    return *gInstance;
}

bool NBGNativeInterface::HasInstance() {
    return gInstance != nullptr;
}

void NBGNativeInterface::Init(Action _initCallback) {
    // Stored before the native call below, so an answer to that call finds the callback in place.
    NBGSDKCallback::initAction.Set(std::move(_initCallback));
    SetBridgeSDKVersion(mBridgeVersion);
}

void NBGNativeInterface::SetGameFocusListener(std::function<void(bool)> _gameFocusAction) {
    NBGSDKCallback::gameFocusAction.Set(std::move(_gameFocusAction));
}

void NBGNativeInterface::SetRewardClickListener(Action _rewardClickAction) {
    NBGSDKCallback::rewardClickAction.Set(std::move(_rewardClickAction));
}

}  // namespace sdk
