/*
 * Holds the process-wide settings of the native side and uses them to start the JVM, pass on focus
 * changes and open web addresses. StartJvm reads the save folder while it builds its options, so a
 * folder set afterwards does not reach that start. WarmUp comes after StartJvm, as it returns at
 * once without a running JVM.
 */
#include "sdk/native_sdk_host.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include "engine/core/web_address.h"
#include "engine/java/java_class.h"
#include "engine/java/java_proxy.h"
#include "engine/java/java_vm.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_native_interface_android.h"

namespace sdk {
namespace {
// The bridge's own class that has the JDK build what the SDK's first calls would build lazily.
constexpr const char* kJdkWarmUpClass = "shadowstep.bridge.JdkWarmUp";
// Guards gFolder and gOpener; the screen height is atomic and needs no lock.
std::mutex gMutex;
std::string gFolder;
std::atomic<float> gScreenHeight{1920.0f};
std::function<bool(const std::string&)> gOpener;
}  // namespace

void NativeSdkHost::SetSaveFolder(std::string folder) {
    std::lock_guard lock(gMutex);
    gFolder = std::move(folder);
}

std::string NativeSdkHost::SaveFolder() {
    {
        std::lock_guard lock(gMutex);
        // An empty folder counts as not set and falls through to the environment.
        if (!gFolder.empty()) return gFolder;
    }
    // A variable that is set but empty is treated as absent, here and for HOME below. With neither
    // usable, the result is ./.local/share/shadowstep, relative to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/shadowstep";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/shadowstep";
}

std::string NativeSdkHost::Jar() {
    if (const char* jar = std::getenv("SHADOWSTEP_SDK_JAR"); jar && *jar) return jar;
    return SS_STANDIN_JAR;
}

void NativeSdkHost::SetScreenHeight(float pixels) {
    gScreenHeight = pixels;
}
float NativeSdkHost::ScreenHeight() {
    return gScreenHeight;
}

void NativeSdkHost::ApplicationFocus(bool hasFocus) {
    // A focus change that arrives before the interface exists is dropped, not kept for later.
    if (!NBGNativeInterface::HasInstance()) return;
    // The cast gives null for any other implementation, which then hears nothing.
    if (auto* android = dynamic_cast<NBGNativeInterfaceAndroid*>(&NBGNativeInterface::Instance()))
        android->ApplicationFocus(hasFocus);
}

void NativeSdkHost::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    std::lock_guard lock(gMutex);
    gOpener = std::move(opener);
}

bool NativeSdkHost::OpenUrl(const std::string& url) {
    if (engine::Status s = engine::WebAddress::Check(url); !s) {
        // A refused address can be of any length, so the log line takes its first 200 characters
        // at most.
        NBGDebugger::LogError("refused to open '" + url.substr(0, 200) + "': " + s.message());
        return false;
    }
    std::function<bool(const std::string&)> opener;
    {
        std::lock_guard lock(gMutex);
        // Copied so that the opener runs without the lock: it may call SetUrlOpener itself without
        // a deadlock, and replacing it meanwhile does not destroy the one in use.
        opener = gOpener;
    }
    if (!opener) {
        NBGDebugger::LogError("no URL opener to open " + url);
        return false;
    }
    if (!opener(url)) {
        NBGDebugger::LogError("the platform could not open " + url);
        return false;
    }
    return true;
}

engine::Status NativeSdkHost::StartJvm() {
    engine::JavaVmOptions options;
    options.classPath.push_back(Jar());
    options.properties["shadowstep.sdk.dir"] = SaveFolder();
    return engine::JavaVm::Start(options);
}

// The steps are independent: a failed one leaves a debug line and the next still runs.
void NativeSdkHost::WarmUp() {
    if (!engine::JavaVm::Running()) return;
    namespace n = native_names;
    // The result declared in the first condition stays in scope in the else branch, which
    // therefore runs only with a class that was found.
    if (engine::Result<engine::JavaClass> jdk = engine::JavaClass::Find(kJdkWarmUpClass); !jdk)
        NBGDebugger::LogDebug("native SDK warm-up: " + jdk.message());
    else if (engine::Result<engine::JavaValue> ran = jdk->InvokeStatic("run"); !ran)
        NBGDebugger::LogDebug("native SDK warm-up: " + ran.message());
    if (engine::Result<engine::JavaClass> cls = engine::JavaClass::Find(n::kSdkClass); !cls)
        NBGDebugger::LogDebug("native SDK warm-up: " + cls.message());
    for (const char* listener : {n::kInitListener, n::kAdListener, n::kRewardListener, n::kCommonListener}) {
        // The proxy lives for one pass of the loop; creating it is the whole purpose.
        engine::Result<engine::JavaObject> proxy =
            engine::JavaProxy::Create(listener, [](std::string_view, const engine::JavaArgs&) {
                return engine::Result<engine::JavaValue>(
                    engine::Status::Error("a warm-up proxy answers nothing"));
            });
        if (!proxy) NBGDebugger::LogDebug("native SDK warm-up: " + proxy.message());
    }
}

}  // namespace sdk
