/*
 * Loads libjvm at run time, creates the JVM and hands each calling thread its JNI environment.
 * Start holds the state mutex throughout, and Create publishes the VM pointer as its last step but
 * one, so other threads get a null Env() until the bridge's runtime is ready. After that, Env()
 * works without the mutex, from an atomic pointer and a per-thread cache. Process exit raises a
 * closing flag that is never lowered and that ends the handing out of environments.
 */
#include "engine/java/java_vm.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/log.h"
#include "engine/java/java_runtime.h"

namespace engine {
namespace {

using CreateJavaVmFn = jint (*)(JavaVM**, void**, void*);

// The mutex guards all the other fields; Create writes them while Start holds it.
struct VmState {
    std::mutex mutex;
    bool created = false;  // a JVM exists (or its creation failed for good)
    Status failure;
    std::string libraryPath;
    std::vector<std::string> classPath;
};
VmState& State() {
    static VmState* s = new VmState;  // never destroyed: the JVM outlives every static
    return *s;
}

std::atomic<JavaVM*> gVm{nullptr};
std::atomic<bool> gClosing{false};

// Per-thread cache of the environment. At thread exit it detaches only a thread that Env()
// attached: one that was attached by other means is left to whoever did it. Once closing has
// begun, the JVM is not touched.
struct Attachment {
    JNIEnv* env = nullptr;
    bool attachedHere = false;
    ~Attachment() {
        JavaVM* vm = gVm.load(std::memory_order_acquire);
        if (attachedHere && vm && !gClosing.load()) vm->DetachCurrentThread();
    }
};
thread_local Attachment tAttachment;

std::vector<std::string> LibraryCandidates() {
    if (const char* forced = std::getenv("SHADOWSTEP_JVM"); forced && *forced) return {forced};
    std::vector<std::string> c;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        c.push_back(std::string(home) + "/lib/server/libjvm.so");
    c.push_back(std::string(SS_JDK_HOME) + "/lib/server/libjvm.so");
    c.push_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
    c.push_back("/usr/lib/jvm/java-17-openjdk-amd64/lib/server/libjvm.so");
    return c;
}

// The flag goes up before the wait, so Env() already answers null on every thread while running
// proxy calls finish.
void OnProcessExit() {
    gClosing.store(true);
    java_detail::WaitForProxyCalls();
}

// Call with s.mutex held. The bridge jar comes first and repeats are dropped: bridge, a, a, bridge
// becomes bridge, a.
Status Create(VmState& s, const JavaVmOptions& options) {
    std::vector<std::string> jars{JavaVm::BridgeJar()};
    for (const auto& j : options.classPath)
        if (std::find(jars.begin(), jars.end(), j) == jars.end()) jars.push_back(j);
    // The JVM itself ignores missing class path entries, so a wrong path would otherwise surface
    // much later as a class that cannot be found.
    for (const auto& j : jars) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(j, ec)) return Status::Error("java: jar " + j + " not found");
    }
    void* lib = nullptr;
    std::string tried;
    for (const auto& path : LibraryCandidates()) {
        // RTLD_NOW makes unresolved symbols fail here, where the next candidate can still be
        // tried, rather than at a later call.
        lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (lib) {
            s.libraryPath = path;
            break;
        }
        tried += "\n  " + path + ": " + dlerror();
    }
    if (!lib) return Status::Error("java: no libjvm could be loaded:" + tried);
    auto create = reinterpret_cast<CreateJavaVmFn>(dlsym(lib, "JNI_CreateJavaVM"));
    if (!create) return Status::Error("java: " + s.libraryPath + " has no JNI_CreateJavaVM");

    std::string cp = "-Djava.class.path=";
    for (size_t i = 0; i < jars.size(); ++i) cp += (i ? ":" : "") + jars[i];
    // Quick start-up and a small footprint: the embedded JVM runs a thin SDK, not a server. Interpreted
    // only (the SDK does little, and compilers cost memory and threads). The runtime's shared class
    // archive is used where it is installed: its classes are mapped ready-made instead of parsed, which
    // the game's start-up waits for.
    std::vector<std::string> opts{
        cp, "-Xrs", "-XX:+UseSerialGC", "-Xint", "-Xshare:auto", "-XX:-UsePerfData", "-Xmx128m"};
    for (const auto& [k, v] : options.properties) opts.push_back("-D" + k + "=" + v);
    // The options point into the strings of opts, so opts must neither change nor go away before
    // create returns.
    std::vector<JavaVMOption> vmOpts(opts.size());
    for (size_t i = 0; i < opts.size(); ++i) vmOpts[i].optionString = opts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_10;
    args.nOptions = static_cast<jint>(vmOpts.size());
    args.options = vmOpts.data();
    args.ignoreUnrecognized = JNI_FALSE;

    s.created = true;  // whatever happens now, this process cannot create another JVM
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (jint rc = create(&vm, reinterpret_cast<void**>(&env), &args); rc != JNI_OK) {
        return Status::Error("java: JNI_CreateJavaVM failed with " + std::to_string(rc));
    }
    // These two get env directly because Env() still answers null: gVm is not set until both have
    // succeeded.
    if (Status st = java_detail::InitRuntime(env); !st) return st;
    if (Status st = java_detail::RegisterProxyNatives(env); !st) return st;
    s.classPath = std::move(jars);
    // JNI_CreateJavaVM has already attached this thread, so attachedHere stays false and thread
    // exit will not detach it; DetachCurrentThread does that on request.
    tAttachment.env = env;
    gVm.store(vm, std::memory_order_release);
    std::atexit(&OnProcessExit);
    return Status::Ok();
}

}  // namespace

Status JavaVm::Start(const JavaVmOptions& options) {
    VmState& s = State();
    std::lock_guard lock(s.mutex);
    if (gVm.load(std::memory_order_acquire)) {
        for (const auto& j : options.classPath) {
            if (std::find(s.classPath.begin(), s.classPath.end(), j) == s.classPath.end())
                return Status::Error("java: the JVM is already running without " + j + " on its class path");
        }
        return Status::Ok();
    }
    if (s.created) return s.failure;
    Status st = Create(s, options);
    // Only a failure after creation was attempted is kept. A missing jar or libjvm leaves created
    // false, and the next Start tries again.
    if (!st && s.created) s.failure = st;
    if (st) Log::Info("java: JVM started from ", s.libraryPath);
    return st;
}

// Also works for the thread that created the JVM. Clearing the cached pointer matters: it is
// invalid after the detach, and a later Env() must attach afresh.
void JavaVm::DetachCurrentThread() {
    JavaVM* vm = gVm.load(std::memory_order_acquire);
    Attachment& a = tAttachment;
    if (!vm || !a.env || gClosing.load()) return;
    vm->DetachCurrentThread();
    a.env = nullptr;
    a.attachedHere = false;
}

bool JavaVm::Running() {
    return gVm.load(std::memory_order_acquire) != nullptr && !gClosing.load();
}

JNIEnv* JavaVm::Env() {
    JavaVM* vm = gVm.load(std::memory_order_acquire);
    if (!vm || gClosing.load(std::memory_order_relaxed)) return nullptr;
    Attachment& a = tAttachment;
    if (a.env) return a.env;
    JNIEnv* env = nullptr;
    // A thread may be attached already, for example one started by Java. GetEnv finds that out,
    // and attachedHere then stays false.
    const jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10);
    if (rc == JNI_OK) {
        a.env = env;
        return env;
    }
    // A failed attach is not cached, so the next call tries again.
    if (rc == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        a.env = env;
        a.attachedHere = true;
        return env;
    }
    return nullptr;
}

std::string JavaVm::LibraryPath() {
    VmState& s = State();
    std::lock_guard lock(s.mutex);
    return s.libraryPath;
}

std::string JavaVm::BridgeJar() {
    if (const char* jar = std::getenv("SHADOWSTEP_BRIDGE_JAR"); jar && *jar) return jar;
    return SS_BRIDGE_JAR;
}

bool JavaVm::Closing() {
    // Sequentially consistent: a proxy call counts itself in and then reads this flag, the exit sets
    // it and then reads the count, so one of the two always sees the other.
    return gClosing.load(std::memory_order_seq_cst);
}

}  // namespace engine
