#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

#include "engine/core/status.h"
#include "engine/java/java_value.h"

namespace engine {

namespace java_detail {
struct ClassInfo;
}

// Handle of a loaded Java class. Copies share one global reference; dropping the last copy
// releases it (the bridge's method cache may keep the class loaded).
class JavaClass {
  public:
    JavaClass() = default;
    // `name` in dotted ("java.util.HashMap") or slashed form. Fails when the JVM is not running
    // or the class cannot be loaded.
    static Result<JavaClass> Find(std::string_view name);

    bool IsNull() const { return info_ == nullptr; }
    const std::string& Name() const;
    jclass get() const;

    Result<JavaValue> InvokeStatic(std::string_view method, const JavaArgs& args = {}) const;
    Result<JavaObject> NewInstance(const JavaArgs& args = {}) const;
    // Names of the public methods, static and instance, inherited ones included.
    std::vector<std::string> MethodNames() const;

  private:
    explicit JavaClass(std::shared_ptr<java_detail::ClassInfo> info) : info_(std::move(info)) {}
    std::shared_ptr<java_detail::ClassInfo> info_;
};

}  // namespace engine
