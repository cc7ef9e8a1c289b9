// No JVM: the first use of the native interface in the process finds none and makes the inert one.
// The interface is made once per process, so this case has a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "sdk/loom.h"
#include "sdk/nbg_native_interface.h"
#include "sdk/nbg_native_interface_default.h"
#include "sdk/nbg_params.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/sdk_prefs.h"

using namespace engine;
using namespace sdk;

namespace {
const bool kNoJvm = (::setenv("SHADOWSTEP_JVM", "/nonexistent/libjvm.so", 1), true);
}

TEST(InertInterface, ServesWhenNoJvmLoadsAndTheStartUpActionStillRuns) {
    ASSERT_TRUE(kNoJvm);
    auto clock = std::make_unique<ManualClock>();
    Engine engine(std::move(clock));
    LogCapture log;
    NBGSDKManager* manager = NBGSDKManager::Instance();
    ASSERT_NE(manager, nullptr);
    const int logins = SdkPrefs::GetInt(NBGSDKManager::kLoginCountKey);
    int ran = 0;
    manager->InitSDK([&] { ++ran; });
    EXPECT_EQ(ran, 1);  // at once, inside the call
    EXPECT_TRUE(manager->initialised());
    EXPECT_EQ(SdkPrefs::GetInt(NBGSDKManager::kLoginCountKey), logins + 1);
    EXPECT_NE(dynamic_cast<NBGNativeInterfaceDefault*>(&NBGNativeInterface::Instance()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "inert"), 1);
    // The dispatcher was made on the main thread before the first native call.
    EXPECT_NE(Loom::Current(), nullptr);
    manager->InitSDK([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(manager->GetChannel(), AppChannel::None);
    EXPECT_FALSE(manager->IsReadyRewardAd());
    EXPECT_EQ(manager->GetConfigStr(NBGParamKey::LevelList), NBGParams::kLevelListDefault);
    EXPECT_EQ(log.Count(LogLevel::Error, "inert"), 1);
}
