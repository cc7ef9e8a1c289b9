#pragma once
#include <functional>
#include <string>

#include "engine/core/status.h"

namespace sdk {

// Where the native SDK runs on the desktop: the embedded JVM with the stand-in jar, told the save
// folder in which it keeps its settings and call journal.
class NativeSdkHost {
  public:
    // The save folder; set by the composition root before the first native call.
    static void SetSaveFolder(std::string folder);
    // The set folder, or $XDG_DATA_HOME/shadowstep (~/.local/share/shadowstep).
    static std::string SaveFolder();
    // $SHADOWSTEP_SDK_JAR, or the jar built with the game.
    static std::string Jar();
    // Height of the screen in pixels, for native advert placement (1920 unless set).
    static void SetScreenHeight(float pixels);
    static float ScreenHeight();
    // The platform's focus change, passed to the native SDK when the real bridge serves.
    static void ApplicationFocus(bool hasFocus);
    // Opens a web address with the platform's opener (set by the composition root), never through a
    // shell: only http and https addresses without spaces or control characters; refusals are logged.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    static bool OpenUrl(const std::string& url);
    // Starts the JVM with the jar (once per process; later calls check it).
    static engine::Status StartJvm();
    // Has the JDK build what the SDK's first calls build lazily (the first lambda, a scheduled
    // executor, the file system; see the bridge's JdkWarmUp), loads the SDK class and has the JVM
    // generate the proxy classes of the listeners that initialisation registers, through proxies whose
    // handlers answer nothing and that are dropped. A cold JVM takes tens of milliseconds over that,
    // which the main thread's first native calls would otherwise wait for. Calls nothing of the SDK;
    // does nothing without a running JVM. Any thread.
    static void WarmUp();
};

}  // namespace sdk
