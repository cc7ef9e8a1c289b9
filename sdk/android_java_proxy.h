#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/java/java_proxy.h"

namespace sdk {

// Base of the listener proxies handed to the native SDK: a Java implementation of one listener
// interface whose methods the native side calls by name, on its own threads.
class AndroidJavaProxy {
  public:
    explicit AndroidJavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~AndroidJavaProxy() = default;
    const std::string& interfaceName() const { return interfaceName_; }

    // Runs the method named by the native side. An unknown method or bad arguments are an error,
    // which goes back to the Java caller as an exception.
    virtual engine::Result<engine::JavaValue> Invoke(std::string_view method,
                                                     const engine::JavaArgs& args) = 0;

    // The Java object for `proxy`; it keeps the C++ object alive as long as Java holds it.
    static engine::Result<engine::JavaObject> ToJava(std::shared_ptr<AndroidJavaProxy> proxy);

  protected:
    static engine::Result<engine::JavaValue> Done() { return engine::JavaValue(); }
    engine::Result<engine::JavaValue> Unknown(std::string_view method, const engine::JavaArgs& args) const;

  private:
    std::string interfaceName_;
};

}  // namespace sdk
