// No JVM: the loader is pointed at nothing, so the inert interface serves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "sdk/bridge_conversions.h"
#include "sdk/loom.h"
#include "sdk/nbg_native_interface.h"
#include "sdk/nbg_native_interface_default.h"
#include "sdk/nbg_params.h"
#include "sdk/nbg_sdk_callback.h"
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

TEST(InertInterface, AnswerTable) {
    NBGNativeInterfaceDefault inert;
    int ran = 0;
    inert.Init(nullptr);
    inert.Init([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(NBGSDKCallback::initAction.HasAction());
    EXPECT_EQ(inert.GetConfigInt("any", 4), 4);
    EXPECT_EQ(inert.GetConfigString("any", "text"), std::optional<std::string>("text"));
    // Like the text and number getters, the flag answers the default it is given.
    EXPECT_TRUE(inert.GetConfigBool("any", true));
    EXPECT_FALSE(inert.GetConfigBool("any", false));
    EXPECT_EQ(inert.GetChannel(), std::optional<std::string>(""));
    for (bool answer : {inert.isInterstitialAdReady(), inert.isRewardAdReady(), inert.isVideoAdReady(),
                        inert.IsReadyNativeAd(), inert.isBannerAdReady(), inert.showPictureCross(),
                        inert.showMoreGameIcon(), inert.IsDebugMode()})
        EXPECT_FALSE(answer);
    inert.SetGameFocusListener([](bool) {});
    inert.SetRewardClickListener([] {});
    EXPECT_FALSE(NBGSDKCallback::gameFocusAction.HasAction());
    EXPECT_FALSE(NBGSDKCallback::rewardClickAction.HasAction());
}

TEST(BridgeConversions, ShakeLengths) {
    struct Case {
        int type;
        float intensity;
        int64_t ms;
    } cases[] = {
        {0, 1.0f, 10},
        {1, 2.5f, 70},
        {2, 0.5f, 95},
        {-3, 1.0f, 10},  // a negative type counts as 0
        {0, std::numeric_limits<float>::quiet_NaN(), 0},
        {0, std::numeric_limits<float>::infinity(), kMaxShakeMillis},
        {5, 1e30f, kMaxShakeMillis},
        {1'000'000, 1.0f, kMaxShakeMillis},
        {0, -4.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShakeMillis(c.type, c.intensity), c.ms) << c.type << " " << c.intensity;
}

TEST(BridgeConversions, NativeAdFrameMeasuresFromTheTop) {
    NativeAdRect rect;
    rect.worldCorners = {glm::vec3(100, 1500, 0), glm::vec3(100, 1800, 0), glm::vec3(980, 1800, 0),
                         glm::vec3(980, 1500, 0)};
    NativeAdFrame f = NativeAdFrameOf(rect, nullptr, 1920);
    EXPECT_FLOAT_EQ(f.x, 100);
    EXPECT_FLOAT_EQ(f.y, 120);
    EXPECT_FLOAT_EQ(f.width, 880);
    EXPECT_FLOAT_EQ(f.height, 300);
    NativeAdCamera halve{[](const glm::vec3& p) { return glm::vec2(p.x / 2, p.y / 2); }};
    f = NativeAdFrameOf(rect, &halve, 1920);
    EXPECT_FLOAT_EQ(f.y, 1920 - 900);
    EXPECT_FLOAT_EQ(f.width, 440);
}

TEST(BridgeConversions, FunctionKeysAndNames) {
    EXPECT_EQ(JoinFunctionKeys({FunctionType::Function_IA, FunctionType::Function_IP}),
              "Function_IA,Function_IP");
    EXPECT_EQ(JoinFunctionKeys({}), "");
    EXPECT_EQ(NameOf(NBGRVPositionName::RV_Get_Revive), "RV_Get_Revive");
    EXPECT_EQ(NameOf(NBGIVAdPositionName::stage_end), "stage_end");
    struct Case {
        const char* text;
        AppChannel channel;
    } cases[] = {{"GooglePlay", AppChannel::GooglePlay},
                 {"GW002", AppChannel::GW002},
                 {"AndroidRoot", AppChannel::AndroidRoot}};
    for (const auto& c : cases) EXPECT_EQ(ParseAppChannel(c.text), c.channel) << c.text;
    EXPECT_EQ(ParseAppChannel("googleplay"), std::nullopt);
    EXPECT_EQ(ParseAppChannel(""), std::nullopt);
}
