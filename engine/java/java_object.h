#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

#include "engine/core/status.h"

namespace engine {

class JavaValue;
// The empty argument list. A named object serves as the default argument below because JavaValue
// is still incomplete here, and a `{}` default would need std::vector's members for it.
extern const std::vector<JavaValue> kNoJavaArgs;
namespace java_detail {
struct ObjectState;
}

// Handle of a Java object (a JNI global reference shared by every copy). Calls by name pick the
// public method whose parameters fit the arguments; the resolution is cached per class.
// Every call is guarded: a pending Java exception is cleared and turned into an error.
class JavaObject {
  public:
    JavaObject() = default;

    // Takes a new global reference to `object` (which may be a local reference).
    static JavaObject Wrap(JNIEnv* env, jobject object);
    // Constructs `className` ("java.util.HashMap") with the constructor that fits `args`.
    static Result<JavaObject> New(std::string_view className,
                                  const std::vector<JavaValue>& args = kNoJavaArgs);

    bool IsNull() const { return state_ == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    jobject get() const;
    // The run-time class name, e.g. "java.lang.Integer"; empty for null.
    const std::string& ClassName() const;

    // The call itself: the method's result (null for void), or the failure's description.
    Result<JavaValue> Invoke(std::string_view method, const std::vector<JavaValue>& args = kNoJavaArgs) const;

    // Logging forms: a failure, or a result of another type, writes one error line and yields
    // nothing, false, 0, absent text or a null object.
    void Call(std::string_view method, const std::vector<JavaValue>& args = kNoJavaArgs) const;
    bool CallBool(std::string_view method, const std::vector<JavaValue>& args = kNoJavaArgs) const;
    int32_t CallInt(std::string_view method, const std::vector<JavaValue>& args = kNoJavaArgs) const;
    std::optional<std::string> CallText(std::string_view method,
                                        const std::vector<JavaValue>& args = kNoJavaArgs) const;
    JavaObject CallObject(std::string_view method, const std::vector<JavaValue>& args = kNoJavaArgs) const;

    friend bool operator==(const JavaObject& a, const JavaObject& b) { return a.state_ == b.state_; }

  private:
    std::shared_ptr<java_detail::ObjectState> state_;
};

}  // namespace engine
