#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <jni.h>

#include "engine/core/status.h"
#include "engine/java/java_value.h"

// Internals shared by the bridge's classes; not for use outside engine/java.
namespace engine::java_detail {

// A resolved method or constructor. A null id records that nothing fits.
struct MethodInfo {
    jmethodID id = nullptr;
    char result = 'V';  // JNI type letter; 'T' for java.lang.String, 'L' for other objects
};

struct ClassInfo {
    jclass cls = nullptr;  // global reference
    std::string name;      // dotted
    std::mutex mutex;
    std::unordered_map<std::string, MethodInfo> methods;
    ~ClassInfo();
};

struct ObjectState {
    jobject ref = nullptr;  // global reference
    std::once_flag classOnce;
    std::shared_ptr<ClassInfo> classInfo;
    std::string className;
    ~ObjectState();
};

// Local references made inside are released when the frame ends.
class LocalFrame {
  public:
    LocalFrame(JNIEnv* env, int capacity) : env_(env), ok_(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    bool ok() const { return ok_; }

  private:
    JNIEnv* env_;
    bool ok_;
};

// Caches JNI classes and method ids of the JDK that every call needs. Filled when the JVM starts.
Status InitRuntime(JNIEnv* env);

// The class of `name` (dotted or slashed), loaded once and kept.
Result<std::shared_ptr<ClassInfo>> FindClassInfo(JNIEnv* env, std::string_view name);
const std::shared_ptr<ClassInfo>& ClassOf(JNIEnv* env, ObjectState& object);

// Calls `name` on `target` (null target: a static method of `cls`); "<init>" constructs.
Result<JavaValue> InvokeMethod(JNIEnv* env, ClassInfo& cls, jobject target, std::string_view name,
                               const JavaArgs& args);

// Clears a pending exception and returns its text; empty when none was pending.
std::string TakeException(JNIEnv* env);
// After a JNI call that can throw: false when nothing is pending; otherwise the exception is cleared,
// logged as an error naming `what`, and true is returned. No JNI call may follow a throwing one
// before this check.
bool Threw(JNIEnv* env, std::string_view what);

jstring ToJavaString(JNIEnv* env, std::string_view utf8);
std::string FromJavaString(JNIEnv* env, jstring s);
std::string ClassNameOf(JNIEnv* env, jclass cls);

// A Java value for `value`: boxed for numbers and booleans. New local reference (or null).
jobject ToJavaObject(JNIEnv* env, const JavaValue& value);
// Unboxes boxed primitives and strings; any other object becomes a JavaObject.
JavaValue FromJavaObject(JNIEnv* env, jobject object);

// Registers the native methods of the bridge's proxy handler class.
Status RegisterProxyNatives(JNIEnv* env);
jclass ProxyHandlerClass();
// Waits (at most a second) for proxy calls that are running C++ handlers to return.
void WaitForProxyCalls();

}  // namespace engine::java_detail
