/*
 * Lets Java call C++ handlers through java.lang.reflect.Proxy. Create stores the handler in a
 * table under a new id and builds a Java invocation handler that carries the id; NativeInvoke
 * reads the id back, finds the handler and converts arguments and result, and NativeRelease drops
 * the entry. RegisterProxyNatives has to succeed before Create can work, because it fills gJni. At
 * exit the closing flag turns new calls away while WaitForProxyCalls waits for the counted ones.
 */
#include "engine/java/java_proxy.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/java/java_runtime.h"
#include "engine/java/java_vm.h"

namespace engine {
namespace java_detail {
namespace {

// The classes are held as global references, because local ones end with the native call that made
// them. Method and field ids are not references and need no release.
struct ProxyJni {
    jclass handlerCls = nullptr, proxyCls = nullptr, classCls = nullptr, loaderCls = nullptr,
           systemCls = nullptr, runtimeExceptionCls = nullptr;
    jmethodID handlerCtor = nullptr, handlerInterfaceName = nullptr, newProxyInstance = nullptr,
              systemLoader = nullptr, identityHashCode = nullptr, methodGetName = nullptr;
    jfieldID handlerId = nullptr;
};
ProxyJni gJni;

// The mutex guards both other fields. Ids start at 1 and only go up, so the id of a released
// handler is not given out again. Handlers are shared pointers so that a running call can keep its
// own alive after the entry is erased.
struct HandlerTable {
    std::mutex mutex;
    int64_t next = 1;
    std::unordered_map<int64_t, std::shared_ptr<JavaProxy::Handler>> handlers;
};
HandlerTable& Table() {
    // Never destroyed: Java's cleaner thread may release handlers while statics go.
    static HandlerTable* t = new HandlerTable;
    return *t;
}

std::atomic<int> gInFlight{0};

// A call counts itself in before it looks at the closing flag, and the exit sets the flag before it
// reads the count (both sequentially consistent): either the exit waits for the call, or the call
// sees the flag and touches nothing.
struct InFlight {
    InFlight() { gInFlight.fetch_add(1, std::memory_order_seq_cst); }
    ~InFlight() { gInFlight.fetch_sub(1, std::memory_order_seq_cst); }
};

// ThrowNew only marks the exception as pending. Java sees it once the native method returns, so
// the null is there for callers to return at once.
jobject ThrowBack(JNIEnv* env, const std::string& message) {
    env->ThrowNew(gJni.runtimeExceptionCls, message.c_str());
    return nullptr;
}

// The three Object methods are answered before the table is searched, so they work without a
// handler. The argument count is part of the test: an interface's own `equals` with two parameters
// still reaches the handler.
jobject JNICALL NativeInvoke(JNIEnv* env, jobject self, jobject proxy, jobject method, jobjectArray args) {
    InFlight counted;
    if (JavaVm::Closing()) return nullptr;
    auto jname = static_cast<jstring>(env->CallObjectMethod(method, gJni.methodGetName));
    if (env->ExceptionCheck()) return nullptr;  // goes back to the caller as it is
    const std::string name = FromJavaString(env, jname);
    env->DeleteLocalRef(jname);
    // Reflection passes a null array, not an empty one, for a method without parameters.
    const jsize argc = args ? env->GetArrayLength(args) : 0;
    if (name == "hashCode" && argc == 0) {
        // The identity hash agrees with the identity comparison in `equals` below. Calling
        // hashCode on the proxy itself would come straight back here.
        const jint hash = env->CallStaticIntMethod(gJni.systemCls, gJni.identityHashCode, proxy);
        if (env->ExceptionCheck()) return nullptr;
        return ToJavaObject(env, JavaValue(static_cast<int32_t>(hash)));
    }
    if (name == "equals" && argc == 1) {
        jobject other = env->GetObjectArrayElement(args, 0);
        const bool same = env->IsSameObject(proxy, other);
        env->DeleteLocalRef(other);
        return ToJavaObject(env, JavaValue(same));
    }
    if (name == "toString" && argc == 0) {
        auto iface = static_cast<jstring>(env->CallObjectMethod(self, gJni.handlerInterfaceName));
        if (env->ExceptionCheck()) return nullptr;
        return ToJavaString(env, "native proxy of " + FromJavaString(env, iface));
    }
    const int64_t id = env->GetLongField(self, gJni.handlerId);
    // The pointer is copied under the lock and called after it is released. The handler may then
    // create proxies, which takes the same mutex, and a release in the meantime cannot destroy it
    // mid-call.
    std::shared_ptr<JavaProxy::Handler> handler;
    {
        HandlerTable& t = Table();
        std::lock_guard lock(t.mutex);
        auto it = t.handlers.find(id);
        if (it != t.handlers.end()) handler = it->second;
    }
    // Two cases end here: the id is not in the table, or Create was given an empty function.
    if (!handler || !*handler)
        return ThrowBack(env, "native proxy " + std::to_string(id) + " has no handler");
    JavaArgs values;
    values.reserve(static_cast<size_t>(argc));
    for (jsize i = 0; i < argc; ++i) {
        jobject a = env->GetObjectArrayElement(args, i);
        if (env->ExceptionCheck()) return nullptr;
        values.push_back(FromJavaObject(env, a));
        // An object argument already has its own global reference from Wrap, so the local one can
        // go at once and a long argument list does not pile them up.
        env->DeleteLocalRef(a);
    }
    Result<JavaValue> r = Status::Error("");
    // A C++ exception must not unwind into the Java frames that called this function, so both
    // kinds are caught and rethrown as Java exceptions.
    try {
        r = (*handler)(name, values);
    } catch (const std::exception& e) {
        return ThrowBack(env, std::string("native handler of ") + name + " failed: " + e.what());
    } catch (...) {
        return ThrowBack(env, "native handler of " + name + " failed");
    }
    if (!r) return ThrowBack(env, r.message());
    // The handler's own JNI use may have left a Java exception pending. It goes to the caller in
    // place of the result, as boxing must not run with one pending.
    if (env->ExceptionCheck()) return nullptr;
    return ToJavaObject(env, *r);
}

void JNICALL NativeRelease(JNIEnv*, jclass, jlong id) {
    if (JavaVm::Closing()) return;
    HandlerTable& t = Table();
    // Declared before the lock and so destroyed after it: the destructors of whatever the handler
    // captured run with the mutex free.
    std::shared_ptr<JavaProxy::Handler> dropped;
    std::lock_guard lock(t.mutex);
    auto it = t.handlers.find(id);
    if (it == t.handlers.end()) return;
    dropped = std::move(it->second);
    t.handlers.erase(it);
}

jclass Global(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) return nullptr;
    auto g = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return g;
}

}  // namespace

// The ids are gathered in a local and copied to gJni only at the end, so after a failed first
// registration handlerCls is still null and Create reports an error.
Status RegisterProxyNatives(JNIEnv* env) {
    ProxyJni j;
    j.handlerCls = Global(env, "shadowstep/bridge/NativeInvocationHandler");
    if (!j.handlerCls) return Status::Error("java: bridge class missing: " + TakeException(env));
    j.proxyCls = Global(env, "java/lang/reflect/Proxy");
    j.classCls = Global(env, "java/lang/Class");
    j.loaderCls = Global(env, "java/lang/ClassLoader");
    j.systemCls = Global(env, "java/lang/System");
    j.runtimeExceptionCls = Global(env, "java/lang/RuntimeException");
    jclass methodCls = env->FindClass("java/lang/reflect/Method");
    if (!j.proxyCls || !j.classCls || !j.loaderCls || !j.systemCls || !j.runtimeExceptionCls || !methodCls) {
        return Status::Error("java: proxy classes missing: " + TakeException(env));
    }
    j.handlerCtor = env->GetMethodID(j.handlerCls, "<init>", "(JLjava/lang/String;)V");
    j.handlerInterfaceName = env->GetMethodID(j.handlerCls, "interfaceName", "()Ljava/lang/String;");
    j.handlerId = env->GetFieldID(j.handlerCls, "id", "J");
    j.newProxyInstance = env->GetStaticMethodID(
        j.proxyCls, "newProxyInstance",
        "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
    j.systemLoader = env->GetStaticMethodID(j.loaderCls, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    j.identityHashCode = env->GetStaticMethodID(j.systemCls, "identityHashCode", "(Ljava/lang/Object;)I");
    j.methodGetName = env->GetMethodID(methodCls, "getName", "()Ljava/lang/String;");
    env->DeleteLocalRef(methodCls);
    if (env->ExceptionCheck()) return Status::Error("java: proxy methods missing: " + TakeException(env));
    // Names and descriptors must match the native methods declared in the Java class. "(J)V" takes
    // a long and returns nothing.
    const JNINativeMethod natives[] = {
        {const_cast<char*>("invoke"),
         const_cast<char*>(
             "(Ljava/lang/Object;Ljava/lang/reflect/Method;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&NativeInvoke)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&NativeRelease)},
    };
    if (env->RegisterNatives(j.handlerCls, natives, 2) != 0) {
        return Status::Error("java: cannot register the proxy natives: " + TakeException(env));
    }
    gJni = j;
    return Status::Ok();
}

jclass ProxyHandlerClass() {
    return gJni.handlerCls;
}

void WaitForProxyCalls() {
    // Every call that counted itself in returns before the process's statics go, however long its
    // handler takes; a slow one is reported once.
    const auto slow = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool reported = false;
    while (gInFlight.load(std::memory_order_seq_cst) > 0) {
        if (!reported && std::chrono::steady_clock::now() > slow) {
            std::fprintf(stderr, "java: waiting for %d native proxy call(s) to return before exit\n",
                         gInFlight.load());
            reported = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace java_detail

// The handler is stored before any Java object exists, because the Java constructor needs its id.
// Each later failure therefore has to take the entry out again. The interface must be visible to
// the system class loader, or newProxyInstance throws.
Result<JavaObject> JavaProxy::Create(std::string_view interfaceName, Handler handler) {
    using namespace java_detail;
    JNIEnv* env = JavaVm::Env();
    if (!env || !gJni.handlerCls)
        return Status::Error("java: no JVM for a proxy of " + std::string(interfaceName));
    auto iface = FindClassInfo(env, interfaceName);
    if (!iface) return iface.status();
    HandlerTable& t = Table();
    int64_t id;
    {
        std::lock_guard lock(t.mutex);
        // The first proxy gets id 1 and the next 2; a failed creation uses up its id too.
        id = t.next++;
        t.handlers.emplace(id, std::make_shared<Handler>(std::move(handler)));
    }
    LocalFrame frame(env, 16);
    jobject handlerObj = env->NewObject(gJni.handlerCls, gJni.handlerCtor, static_cast<jlong>(id),
                                        ToJavaString(env, (*iface)->name));
    // From here each step runs only if the one before succeeded, so one check further down can
    // report whichever failed.
    const bool made = handlerObj && !env->ExceptionCheck();
    jobject loader = made ? env->CallStaticObjectMethod(gJni.loaderCls, gJni.systemLoader) : nullptr;
    const bool found = loader && !env->ExceptionCheck();
    jobjectArray ifaces = found ? env->NewObjectArray(1, gJni.classCls, (*iface)->cls) : nullptr;
    jobject proxy =
        ifaces && !env->ExceptionCheck()
            ? env->CallStaticObjectMethod(gJni.proxyCls, gJni.newProxyInstance, loader, ifaces, handlerObj)
            : nullptr;
    std::string why = TakeException(env);
    if (!proxy || !why.empty()) {
        std::lock_guard lock(t.mutex);
        t.handlers.erase(id);
        return Status::Error("java: cannot make a proxy of " + (*iface)->name +
                             (why.empty() ? "" : ": " + why));
    }
    // The global reference outlives the frame. Dropping this handle does not remove the table
    // entry; that happens when Java calls release with the id.
    return JavaObject::Wrap(env, proxy);
}

size_t JavaProxy::LiveHandlers() {
    auto& t = java_detail::Table();
    std::lock_guard lock(t.mutex);
    return t.handlers.size();
}

}  // namespace engine
