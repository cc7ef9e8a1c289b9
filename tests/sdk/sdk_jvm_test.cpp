// The SDK bridge against the real JVM running the stand-in native SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/java/java_class.h"
#include "engine/java/java_vm.h"
#include "sdk/native_sdk_host.h"
#include "sdk/native_sdk_names.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path gFolder;

class StandInEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        gFolder = fs::temp_directory_path() / ("shadowstep-sdk-test-" + std::to_string(::getpid()));
        fs::create_directories(gFolder);
        sdk::NativeSdkHost::SetSaveFolder(gFolder.string());
        Status st = sdk::NativeSdkHost::StartJvm();
        ASSERT_TRUE(st.ok()) << st.message();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(gFolder, ec);
    }
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new StandInEnvironment);

}  // namespace

TEST(NativeSdkNames, EveryNameExistsInTheJar) {
    Result<JavaClass> cls = JavaClass::Find(sdk::native_names::kSdkClass);
    ASSERT_TRUE(cls.ok()) << cls.message();
    const std::vector<std::string> methods = cls->MethodNames();
    for (const char* m : sdk::native_names::kAllMethods)
        EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;
    for (const char* l : sdk::native_names::kAllListeners) EXPECT_TRUE(JavaClass::Find(l).ok()) << l;
    EXPECT_TRUE(JavaClass::Find(sdk::native_names::kJsonClass).ok());
}
