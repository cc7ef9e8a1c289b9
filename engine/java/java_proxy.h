#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "engine/java/java_value.h"

namespace engine {

// Java implementations of an interface, served by C++. Java calls a proxy method on its own
// thread; the handler runs there, with that thread's JNI environment. Boxed integers, longs,
// floats, doubles and booleans arrive unboxed, strings as text, everything else as objects.
// `hashCode`, `equals` and `toString` are answered by the bridge. A handler's error, or a C++
// exception, is thrown back to the Java caller as a RuntimeException; nothing C++ crosses.
class JavaProxy {
  public:
    using Handler = std::function<Result<JavaValue>(std::string_view method, const JavaArgs& args)>;

    // `interfaceName` is fully qualified ("java.lang.Runnable").
    static Result<JavaObject> Create(std::string_view interfaceName, Handler handler);
    // Handlers still reachable from Java (their proxies not yet collected).
    static size_t LiveHandlers();
};

}  // namespace engine
