#pragma once
#include <map>
#include <string>
#include <vector>

#include <jni.h>

#include "engine/core/status.h"

namespace engine {

struct JavaVmOptions {
    // Jars beside the bridge's own one.
    std::vector<std::string> classPath;
    // System properties (-Dkey=value).
    std::map<std::string, std::string> properties;
};

// The process's embedded JVM. libjvm is found at run time: $SHADOWSTEP_JVM (a libjvm path; when
// set, nothing else is tried), then $JAVA_HOME, the JDK found at build time, default-java and
// OpenJDK 17. A JVM can be created once per process, so the first Start fixes the class path.
class JavaVm {
  public:
    // Starts the JVM, or checks that the running one has every jar of `options` on its path.
    // A failed start is final: later calls answer the same failure.
    static Status Start(const JavaVmOptions& options = {});
    static bool Running();
    // This thread's JNI environment, attaching the thread (as a daemon, detached at thread exit)
    // when needed. Null when the JVM is not running or the process is closing.
    static JNIEnv* Env();
    // Detaches the calling thread from the JVM; for a helper thread that started it and then ends.
    static void DetachCurrentThread();
    // The libjvm that was loaded, or empty.
    static std::string LibraryPath();
    // The jar with the bridge's own classes ($SHADOWSTEP_BRIDGE_JAR overrides the built one).
    static std::string BridgeJar();
    // True once process exit has begun: proxies stop calling C++ and references are left to the JVM.
    static bool Closing();
};

}  // namespace engine
