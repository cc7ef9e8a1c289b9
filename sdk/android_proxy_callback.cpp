/*
 * Maps native life-cycle calls, which take no arguments, to two queued deliveries: DeliverInit for
 * the initialisation answer and DeliverFocus for pause and resume. The init slot is emptied after
 * use, while the focus slot keeps its action.
 */
#include "sdk/android_proxy_callback.h"

#include "sdk/init_watch.h"
#include "sdk/listener_lines.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {

namespace {
// Answered is called outside the queued step, so it marks that the native side replied, not that
// the start-up action has finished.
void DeliverInit() {
    // A throwing action is logged by the slot itself.
    QueueStep([] { static_cast<void>(NBGSDKCallback::initAction.Deliver(true)); });
    InitWatch::Answered();
}
void DeliverFocus(bool focus) {
    // The flag is captured by value because the step can outlive this call. The action stays
    // stored since pauses and resumes repeat.
    QueueStep([focus] { static_cast<void>(NBGSDKCallback::gameFocusAction.Deliver(false, focus)); });
}
}  // namespace

AndroidProxyCallback::AndroidProxyCallback() : AndroidJavaProxy(native_names::kInitListener) {}

void AndroidProxyCallback::onInitSuccess() {
    NBGDebugger::LogDebug("native SDK: init success");
    DeliverInit();
}
// The log line is the sole difference from onInitSuccess; the action takes no argument that tells
// them apart.
void AndroidProxyCallback::onInitFail() {
    NBGDebugger::LogDebug("native SDK: init failed");
    DeliverInit();
}
void AndroidProxyCallback::onPause() {
    NBGDebugger::LogDebug("native SDK: onPause");
    DeliverFocus(false);
}
// Delivers the same false as onPause, and nothing merges the two: if both calls arrive, the action
// runs twice.
void AndroidProxyCallback::pauseGame() {
    NBGDebugger::LogDebug("native SDK: pauseGame");
    DeliverFocus(false);
}
void AndroidProxyCallback::onResume() {
    NBGDebugger::LogDebug("native SDK: onResume");
    DeliverFocus(true);
}
void AndroidProxyCallback::resumeGame() {
    NBGDebugger::LogDebug("native SDK: resumeGame");
    DeliverFocus(true);
}

engine::Result<engine::JavaValue> AndroidProxyCallback::Invoke(std::string_view m,
                                                               const engine::JavaArgs& a) {
    if (!a.empty()) return Unknown(m, a);
    if (m == "onInitSuccess")
        onInitSuccess();
    else if (m == "onInitFail")
        onInitFail();
    else if (m == "onPause")
        onPause();
    else if (m == "pauseGame")
        pauseGame();
    else if (m == "onResume")
        onResume();
    else if (m == "resumeGame")
        resumeGame();
    else
        return Unknown(m, a);
    return Done();
}

}  // namespace sdk
