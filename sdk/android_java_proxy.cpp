/*
 * Wraps a C++ listener in a Java proxy whose calls land in the listener's Invoke.
 */
#include "sdk/android_java_proxy.h"

namespace sdk {

engine::Result<engine::JavaObject> AndroidJavaProxy::ToJava(std::shared_ptr<AndroidJavaProxy> proxy) {
    if (!proxy) return engine::Status::Error("no listener proxy");
    // Copied before the lambda takes the pointer: argument order is unspecified, so reading the
    // name inside the call could meet an already emptied proxy.
    const std::string name = proxy->interfaceName();
    return engine::JavaProxy::Create(
        name, [proxy = std::move(proxy)](std::string_view m, const engine::JavaArgs& a) {
            return proxy->Invoke(m, a);
        });
}

engine::Result<engine::JavaValue> AndroidJavaProxy::Unknown(std::string_view method,
                                                            const engine::JavaArgs& args) const {
    return engine::Status::Error(interfaceName_ + " has no method " + std::string(method) + " taking " +
                                 std::to_string(args.size()) + " arguments");
}

}  // namespace sdk
