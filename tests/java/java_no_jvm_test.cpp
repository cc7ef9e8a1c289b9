// With the loader pointed at nothing, every use of the bridge fails cleanly.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/java/java_class.h"
#include "engine/java/java_proxy.h"
#include "engine/java/java_vm.h"

using namespace engine;

// The path must be set before anything starts a JVM in this process, since a running one would be
// used regardless of the variable.
TEST(JavaNoJvm, StartFailsAndCallsYieldErrors) {
    ::setenv("SHADOWSTEP_JVM", "/nonexistent/libjvm.so", 1);
    Status st = JavaVm::Start();
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.message().find("/nonexistent/libjvm.so"), std::string::npos) << st.message();
    EXPECT_FALSE(JavaVm::Running());
    EXPECT_EQ(JavaVm::Env(), nullptr);
    EXPECT_FALSE(JavaClass::Find("java.util.HashMap").ok());
    EXPECT_FALSE(JavaObject::New("java.util.HashMap").ok());
    // The failure must come back as a result even with an empty handler.
    EXPECT_FALSE(JavaProxy::Create("java.lang.Runnable", {}).ok());
    // A null object yields the default, false.
    EXPECT_FALSE(JavaObject().CallBool("x"));
}
