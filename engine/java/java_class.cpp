/*
 * Looks up Java classes by name and runs their static methods and constructors. The lookup and the
 * calls first fetch the JNI environment and answer its absence with an error or an empty list. The
 * work itself is done in java_detail: FindClassInfo supplies the shared class record, and
 * InvokeMethod picks and calls the overload. A default-constructed handle has no record, and the
 * methods here answer for it without touching Java.
 */
#include "engine/java/java_class.h"

#include "engine/java/java_runtime.h"
#include "engine/java/java_vm.h"

namespace engine {

Result<JavaClass> JavaClass::Find(std::string_view name) {
    JNIEnv* env = JavaVm::Env();
    if (!env) return Status::Error("java: no JVM to load class " + std::string(name));
    auto info = java_detail::FindClassInfo(env, name);
    if (!info) return info.status();
    return JavaClass(*info);
}

// Returns a reference, so the null handle needs a static string behind it. Otherwise the name
// lives as long as the class record.
const std::string& JavaClass::Name() const {
    static const std::string kEmpty;
    return info_ ? info_->name : kEmpty;
}

jclass JavaClass::get() const {
    return info_ ? info_->cls : nullptr;
}

Result<JavaValue> JavaClass::InvokeStatic(std::string_view method, const JavaArgs& args) const {
    if (!info_) return Status::Error("java: static call of " + std::string(method) + " on a null class");
    JNIEnv* env = JavaVm::Env();
    if (!env) return Status::Error("java: no JVM for the call of " + std::string(method));
    // A null target with a name other than "<init>" makes InvokeMethod look for a static method.
    return java_detail::InvokeMethod(env, *info_, nullptr, method, args);
}

Result<JavaObject> JavaClass::NewInstance(const JavaArgs& args) const {
    if (!info_) return Status::Error("java: construction of a null class");
    JNIEnv* env = JavaVm::Env();
    if (!env) return Status::Error("java: no JVM to construct " + info_->name);
    // "<init>" is JNI's name for a constructor and sends InvokeMethod to the public constructors.
    Result<JavaValue> r = java_detail::InvokeMethod(env, *info_, nullptr, "<init>", args);
    if (!r) return r.status();
    if (r->kind() != JavaValue::Kind::Object)
        return Status::Error("java: construction of " + info_->name + " failed");
    return r->AsObject();
}

std::vector<std::string> JavaClass::MethodNames() const {
    std::vector<std::string> names;
    JNIEnv* env = JavaVm::Env();
    if (!info_ || !env) return names;
    java_detail::LocalFrame frame(env, 32);
    jclass classCls = env->GetObjectClass(info_->cls);
    jmethodID getMethods = env->GetMethodID(classCls, "getMethods", "()[Ljava/lang/reflect/Method;");
    auto methods =
        getMethods ? static_cast<jobjectArray>(env->CallObjectMethod(info_->cls, getMethods)) : nullptr;
    if (java_detail::Threw(env, "Class.getMethods") || !methods) {
        java_detail::TakeException(env);
        return names;
    }
    jclass methodCls = env->FindClass("java/lang/reflect/Method");
    jmethodID getName = env->GetMethodID(methodCls, "getName", "()Ljava/lang/String;");
    const jsize n = env->GetArrayLength(methods);
    for (jsize i = 0; i < n; ++i) {
        jobject m = env->GetObjectArrayElement(methods, i);
        auto s = static_cast<jstring>(env->CallObjectMethod(m, getName));
        if (java_detail::Threw(env, "Method.getName")) break;
        names.push_back(java_detail::FromJavaString(env, s));
        // Freed on each pass, since a class can have more public methods than the 32 references
        // asked of the frame.
        env->DeleteLocalRef(s);
        env->DeleteLocalRef(m);
    }
    java_detail::TakeException(env);
    return names;
}

}  // namespace engine
