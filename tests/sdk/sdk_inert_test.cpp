// No JVM: the loader is pointed at nothing, so the inert interface serves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "sdk/android_nbg_user_source_calllback.h"
#include "sdk/android_nbg_user_source_calllback_with_campaign_name.h"
#include "sdk/bridge_conversions.h"
#include "sdk/loom.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_native_interface.h"
#include "sdk/nbg_native_interface_default.h"
#include "sdk/nbg_params.h"
#include "sdk/nbg_sdk_callback.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/nbg_singleton.h"
#include "sdk/sdk_prefs.h"
#include "sdk/static_other_config.h"

using namespace engine;
using namespace sdk;

namespace {
// The comma expression runs the setenv while the namespace's constants are set up, so the path is
// in place before a test body can ask for the interface. The last argument, 1, overwrites a value
// inherited from the shell.
const bool kNoJvm = (::setenv("SHADOWSTEP_JVM", "/nonexistent/libjvm.so", 1), true);
}

// Works on an inert object of its own and not on the one behind Instance, so it needs neither an
// Engine nor the interface the whole process shares.
TEST(InertInterface, AnswerTable) {
    NBGNativeInterfaceDefault inert;
    int ran = 0;
    // A null start-up action has to be accepted without being called. The next call shows that a
    // real one runs inside Init, with no frame run.
    inert.Init(nullptr);
    inert.Init([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    // The action was run directly and never stored, so nothing is left in the shared slot that
    // could run it a second time.
    EXPECT_FALSE(NBGSDKCallback::initAction.HasAction());
    EXPECT_EQ(inert.GetConfigInt("any", 4), 4);
    EXPECT_EQ(inert.GetConfigString("any", "text"), std::optional<std::string>("text"));
    // Like the text and number getters, the flag answers the default it is given.
    EXPECT_TRUE(inert.GetConfigBool("any", true));
    EXPECT_FALSE(inert.GetConfigBool("any", false));
    // The answer is present but empty, not nullopt. ParseAppChannel finds no channel in empty
    // text, as checked below.
    EXPECT_EQ(inert.GetChannel(), std::optional<std::string>(""));
    for (bool answer : {inert.isInterstitialAdReady(), inert.isRewardAdReady(), inert.isVideoAdReady(),
                        inert.IsReadyNativeAd(), inert.isBannerAdReady(), inert.showPictureCross(),
                        inert.showMoreGameIcon(), inert.IsDebugMode()})
        EXPECT_FALSE(answer);
    // The inert interface drops its listeners. The slots are static, so a stored one would outlive
    // this test.
    inert.SetGameFocusListener([](bool) {});
    inert.SetRewardClickListener([] {});
    EXPECT_FALSE(NBGSDKCallback::gameFocusAction.HasAction());
    EXPECT_FALSE(NBGSDKCallback::rewardClickAction.HasAction());
}

// The ordinary rows fit 45 * type + 10 * intensity: type 1 at 2.5 gives 45 + 25 = 70, and type 2
// at 0.5 gives 90 + 5 = 95. Type 0 at -4 would come to -40 and is held at 0, while huge results
// stop at kMaxShakeMillis. NaN and infinity need an answer of their own, because converting them
// to an integer is undefined in C++.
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
    // The corners run bottom left, top left, top right, bottom right, with y growing upwards.
    rect.worldCorners = {glm::vec3(100, 1500, 0), glm::vec3(100, 1800, 0), glm::vec3(980, 1800, 0),
                         glm::vec3(980, 1500, 0)};
    // Without a camera the world corners count as screen pixels. The top edge is at 1800, so y
    // measured from the top is 1920 - 1800 = 120.
    NativeAdFrame f = NativeAdFrameOf(rect, nullptr, 1920);
    EXPECT_FLOAT_EQ(f.x, 100);
    EXPECT_FLOAT_EQ(f.y, 120);
    EXPECT_FLOAT_EQ(f.width, 880);
    EXPECT_FLOAT_EQ(f.height, 300);
    // The camera maps the corners but not the screen height: the top edge lands at 1800 / 2 = 900,
    // so y is 1020, and the width is 880 / 2 = 440.
    NativeAdCamera halve{[](const glm::vec3& p) { return glm::vec2(p.x / 2, p.y / 2); }};
    f = NativeAdFrameOf(rect, &halve, 1920);
    EXPECT_FLOAT_EQ(f.y, 1920 - 900);
    EXPECT_FLOAT_EQ(f.width, 440);
}

TEST(BridgeConversions, FunctionKeysAndNames) {
    // The keys keep the order given and are joined by a bare comma, with no space.
    EXPECT_EQ(JoinFunctionKeys({FunctionType::Function_IA, FunctionType::Function_IP}),
              "Function_IA,Function_IP");
    EXPECT_EQ(JoinFunctionKeys({}), "");
    // A position's name is the exact spelling of its enumerator. The JVM tests find the same text
    // in the arguments of the native call.
    EXPECT_EQ(NameOf(NBGRVPositionName::RV_Get_Revive), "RV_Get_Revive");
    EXPECT_EQ(NameOf(NBGIVAdPositionName::stage_end), "stage_end");
    struct Case {
        const char* text;
        AppChannel channel;
    } cases[] = {{"GooglePlay", AppChannel::GooglePlay},
                 {"GW002", AppChannel::GW002},
                 {"AndroidRoot", AppChannel::AndroidRoot}};
    for (const auto& c : cases) EXPECT_EQ(ParseAppChannel(c.text), c.channel) << c.text;
    // The match is exact, case included, and unknown text gives nullopt rather than some default
    // channel.
    EXPECT_EQ(ParseAppChannel("googleplay"), std::nullopt);
    EXPECT_EQ(ParseAppChannel(""), std::nullopt);
}

namespace {

// A component that is its own singleton, to watch the base at work.
class Probe : public NBGSingleton<Probe> {
  public:
    static constexpr const char* kTypeName = "Probe";
    int created = 0;

  protected:
    // Counts the hook's runs per object, so a second run on the same component would show as 2.
    void OnInstanceCreate() override { ++created; }
};

}  // namespace

// Instance finds a component of the scene and leaves it to its scene; once that scene is gone it makes
// a new one on an object of its own that survives scene loads, with OnInstanceCreate already run.
TEST(Singleton, FindsTheScenesComponentThenMakesASurvivingOneWhenItsSceneDies) {
    Engine engine(std::make_unique<ManualClock>());
    // The cached instance is static, so one left by an earlier test has to go before this scene is
    // searched.
    Probe::ForgetInstance();
    GameObject* placed = engine.scene().CreateObject("placed");
    Probe* inScene = placed->AddComponent<Probe>();
    // The hook ran as the component was added, before anyone asked for Instance.
    EXPECT_EQ(inScene->created, 1);
    EXPECT_EQ(Probe::Instance(), inScene);
    EXPECT_FALSE(placed->dontDestroyOnLoad());
    EXPECT_EQ(Probe::Instance(), inScene) << "asked again, the cached one";

    engine.scene().DestroyUnmarked();  // a scene load
    // The placed object is gone after this, so inScene must not be used below.
    engine.scene().FlushDestroyed();
    Probe* made = Probe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Probe");
    EXPECT_TRUE(made->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(made->created, 1);
    engine.scene().DestroyUnmarked();
    engine.scene().FlushDestroyed();
    EXPECT_EQ(Probe::Instance(), made) << "the made one outlives scene loads";
    // The made object goes with this Engine at the end of the test, so nothing may stay cached for
    // a later one.
    Probe::ForgetInstance();
}

// The manager's store-review rule: never with the built-in review levels, and once at the level set
// for the first login or for a later one.
TEST(ReviewRule, NeverWithTheDefaultsAndOnceAtItsLevel) {
    Engine engine(std::make_unique<ManualClock>());
    NBGSDKManager* manager = NBGSDKManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The stored values are shared with other tests, so they are read here and put back at the
    // end.
    const int logins = SdkPrefs::GetInt(NBGSDKManager::kLoginCountKey);
    const int popped = SdkPrefs::GetInt(NBGSDKManager::kHasPoppedReviewKey);
    // With the flag still set, the checks below could answer false for the wrong reason.
    SdkPrefs::SetInt(NBGSDKManager::kHasPoppedReviewKey, 0);
    for (int login : {1, 2, 5}) {
        SdkPrefs::SetInt(NBGSDKManager::kLoginCountKey, login);
        for (int level = 1; level <= 30; ++level) EXPECT_FALSE(manager->CheckReviewPop(level)) << level;
    }
    // A refused check must leave the flag alone, or it would use up the one review still to come.
    EXPECT_EQ(SdkPrefs::GetInt(NBGSDKManager::kHasPoppedReviewKey), 0);

    // With levels 3 and 5, login 1 pops at 3 and not at 5, while logins 2 and 7 pop at 5. Login 0
    // does not count as the first, so level 3 stays quiet.
    struct Case {
        int login, first, later, level;
        bool pops;
    } cases[] = {
        {1, 3, 5, 3, true},  {1, 3, 5, 5, false}, {2, 3, 5, 5, true},
        {2, 3, 5, 3, false}, {7, 3, 5, 5, true},  {0, 3, 5, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "login " << c.login << ", level " << c.level);
        SdkPrefs::SetInt(NBGSDKManager::kLoginCountKey, c.login);
        // A row that pops sets the flag, so it is cleared again before each row.
        SdkPrefs::SetInt(NBGSDKManager::kHasPoppedReviewKey, 0);
        StaticOtherConfig::firstLoginReviewLevel = c.first;
        StaticOtherConfig::laterLoginReviewLevel = c.later;
        EXPECT_EQ(manager->CheckReviewPop(c.level), c.pops);
        EXPECT_EQ(SdkPrefs::GetInt(NBGSDKManager::kHasPoppedReviewKey), c.pops ? 1 : 0);
        EXPECT_FALSE(manager->CheckReviewPop(c.level)) << "a second time";
    }
    StaticOtherConfig::Reset();
    SdkPrefs::SetInt(NBGSDKManager::kLoginCountKey, logins);
    SdkPrefs::SetInt(NBGSDKManager::kHasPoppedReviewKey, popped);
}

// The log switch silences the bridge's debug and warning lines, its own operations' included, never
// its errors.
TEST(BridgeLog, TheSwitchGatesDebugAndWarningLinesButNotErrors) {
    Engine engine(std::make_unique<ManualClock>());
    NBGSDKManager* manager = NBGSDKManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        manager->SetLogEnable(on);
        // The capture starts after the switch is set and lives for one pass, so each count covers
        // that pass alone.
        LogCapture log;
        NBGDebugger::LogDebug("a debug line");
        NBGDebugger::LogWarning("a warning line");
        NBGDebugger::LogError("an error line");
        manager->LevelStart(7);
        EXPECT_EQ(log.Count(LogLevel::Info, "a debug line"), on ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Warning, "a warning line"), on ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Info, "LevelStart 7"), on ? 1 : 0);
        EXPECT_EQ(log.Count(LogLevel::Error, std::string(NBGDebugger::kErrorPrefix) + "an error line"), 1);
    }
    StaticOtherConfig::Reset();
}

// A second user-source listener replaces the first in its own slot; the form with the campaign name
// has a slot of its own.
TEST(UserSource, ASecondListenerReplacesTheFirstOfItsForm) {
    Engine engine(std::make_unique<ManualClock>());
    NBGSDKManager* manager = NBGSDKManager::Instance();
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> got;
    manager->SetUserSourceListener([&](bool, std::string s) { got.push_back("first " + s); });
    manager->SetUserSourceListener([&](bool, std::string s) { got.push_back("second " + s); });
    manager->SetUserSourceListener(
        [&](bool, std::string s, std::string c) { got.push_back("campaign " + s + " " + c); });
    // The listener objects are called directly, as the native SDK would call them. Delivery
    // happens inside onResult, since the results are read with no frame run in between.
    EXPECT_TRUE(AndroidNBGUserSourceCalllback().onResult(true, "organic").ok());
    EXPECT_TRUE(AndroidNBGUserSourceCalllbackWithCampaignName().onResult(false, "ads", "spring").ok());
    EXPECT_EQ(got, (std::vector<std::string>{"second organic", "campaign ads spring"}));
    // Both slots are emptied by their delivery, and a false first argument, as in the campaign
    // call, delivers too.
    EXPECT_FALSE(NBGSDKCallback::userSourceAction.HasAction());
    EXPECT_FALSE(NBGSDKCallback::userSourceWithCampaignAction.HasAction());
}
