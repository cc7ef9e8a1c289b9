/*
 * Calls Java methods by name on a shared global reference. Invoke is the path to Java: it gets the
 * object's class record from ClassOf, then passes record, reference and arguments to InvokeMethod.
 * CallBool, CallInt, CallText and CallObject go through Typed, which checks the kind of the
 * result, and they log what fails.
 */
#include "engine/java/java_object.h"

#include "engine/core/log.h"
#include "engine/java/java_class.h"
#include "engine/java/java_runtime.h"
#include "engine/java/java_value.h"
#include "engine/java/java_vm.h"

namespace engine {
namespace {

// Null passes for Text and Object, where the caller has an empty answer to give, but not for Bool
// or Int. Kinds are not converted: a method returning a Java long gives Kind::Long, so CallInt
// logs an error and returns 0.
Result<JavaValue> Typed(const JavaObject& o, std::string_view method, const JavaArgs& args,
                        JavaValue::Kind want) {
    Result<JavaValue> r = o.Invoke(method, args);
    if (!r) return r;
    if (r->kind() != want && !(want == JavaValue::Kind::Text && r->IsNull()) &&
        !(want == JavaValue::Kind::Object && r->IsNull())) {
        return Status::Error("java: " + o.ClassName() + "." + std::string(method) + " answered " +
                             JavaValue::KindName(r->kind()) + ", not " + JavaValue::KindName(want));
    }
    return r;
}

}  // namespace

// A null object gets no state, which is what IsNull tests. Equality compares states, so two
// separate wraps of one Java object are unequal, while copies of one handle are equal.
JavaObject JavaObject::Wrap(JNIEnv* env, jobject object) {
    JavaObject o;
    if (!env || !object) return o;
    o.state_ = std::make_shared<java_detail::ObjectState>();
    o.state_->ref = env->NewGlobalRef(object);
    return o;
}

Result<JavaObject> JavaObject::New(std::string_view className, const JavaArgs& args) {
    Result<JavaClass> cls = JavaClass::Find(className);
    if (!cls) return cls.status();
    return cls->NewInstance(args);
}

jobject JavaObject::get() const {
    return state_ ? state_->ref : nullptr;
}

const std::string& JavaObject::ClassName() const {
    static const std::string kEmpty;
    if (!state_) return kEmpty;
    JNIEnv* env = JavaVm::Env();
    // Without an environment the answer is the name stored by an earlier ClassOf, or empty if
    // there was none.
    if (!env) return state_->className;
    java_detail::ClassOf(env, *state_);
    return state_->className;
}

Result<JavaValue> JavaObject::Invoke(std::string_view method, const JavaArgs& args) const {
    if (!state_) return Status::Error("java: call of " + std::string(method) + " on a null object");
    JNIEnv* env = JavaVm::Env();
    if (!env) return Status::Error("java: no JVM for the call of " + std::string(method));
    const auto& cls = java_detail::ClassOf(env, *state_);
    return java_detail::InvokeMethod(env, *cls, state_->ref, method, args);
}

void JavaObject::Call(std::string_view method, const JavaArgs& args) const {
    if (Result<JavaValue> r = Invoke(method, args); !r) Log::Error(r.message());
}

bool JavaObject::CallBool(std::string_view method, const JavaArgs& args) const {
    Result<JavaValue> r = Typed(*this, method, args, JavaValue::Kind::Bool);
    if (!r) Log::Error(r.message());
    return r && r->AsBool();
}

int32_t JavaObject::CallInt(std::string_view method, const JavaArgs& args) const {
    Result<JavaValue> r = Typed(*this, method, args, JavaValue::Kind::Int);
    if (!r) Log::Error(r.message());
    return r ? r->AsInt() : 0;
}

std::optional<std::string> JavaObject::CallText(std::string_view method, const JavaArgs& args) const {
    Result<JavaValue> r = Typed(*this, method, args, JavaValue::Kind::Text);
    if (!r) {
        Log::Error(r.message());
        return std::nullopt;
    }
    // A Java null and a failure both end as absent text, but only the failure is logged.
    if (r->IsNull()) return std::nullopt;
    return r->AsText();
}

JavaObject JavaObject::CallObject(std::string_view method, const JavaArgs& args) const {
    Result<JavaValue> r = Typed(*this, method, args, JavaValue::Kind::Object);
    if (!r) Log::Error(r.message());
    return r ? r->AsObject() : JavaObject{};
}

}  // namespace engine
