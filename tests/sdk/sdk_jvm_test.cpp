// The SDK bridge against the real JVM running the stand-in native SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/log_capture.h"
#include "engine/java/java_class.h"
#include "engine/java/java_vm.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "sdk/ads_utils.h"
#include "sdk/analytics.h"
#include "sdk/android_nbg_common_calllback.h"
#include "sdk/loom.h"
#include "sdk/native_sdk_host.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_android_cn_hide.h"
#include "sdk/nbg_native_interface_android.h"
#include "sdk/nbg_params.h"
#include "sdk/nbg_sdk_callback.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/sdk_prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path gFolder;

// Starts the JVM once for all tests of the process, because JNI does not let a process create a
// second one after the first is destroyed. State on the Java side therefore carries over from test
// to test.
class StandInEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's settings
        // and journal.
        gFolder = fs::temp_directory_path() / ("shadowstep-sdk-test-" + std::to_string(::getpid()));
        fs::create_directories(gFolder);
        sdk::NativeSdkHost::SetSaveFolder(gFolder.string());
        Status st = sdk::NativeSdkHost::StartJvm();
        // A fatal failure in a global environment's SetUp keeps GoogleTest from running the tests,
        // so they don't each fail for want of a JVM.
        ASSERT_TRUE(st.ok()) << st.message();
    }
    void TearDown() override {
        // The error_code form does not throw, so a file that cannot be deleted does not fail the
        // run.
        std::error_code ec;
        fs::remove_all(gFolder, ec);
    }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object, so it must not be deleted here.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new StandInEnvironment);

}  // namespace

// The bridge finds its Java classes and methods by text at run time, so a misspelt name would
// otherwise show only when that call is made.
TEST(NativeSdkNames, EveryNameExistsInTheJar) {
    Result<JavaClass> cls = JavaClass::Find(sdk::native_names::kSdkClass);
    ASSERT_TRUE(cls.ok()) << cls.message();
    const std::vector<std::string> methods = cls->MethodNames();
    // Methods are compared by name alone; a change in their argument types would not show here.
    for (const char* m : sdk::native_names::kAllMethods)
        EXPECT_NE(std::find(methods.begin(), methods.end(), m), methods.end()) << m;
    for (const char* l : sdk::native_names::kAllListeners) EXPECT_TRUE(JavaClass::Find(l).ok()) << l;
    EXPECT_TRUE(JavaClass::Find(sdk::native_names::kJsonClass).ok());
}

namespace {

// Has no behaviour; it only serves as an owner that can be destroyed while an advert runs.
struct Screen : engine::Component {};

// A world on a manual clock with its dispatcher, a scripted stand-in and an empty journal.
class StandIn : public ::testing::Test {
  protected:
    void SetUp() override {
        Script("advert.delay.ms=30\n");
        // Opening with trunc empties the journal, so a test counts only the calls made since its
        // own SetUp.
        std::ofstream(gFolder / "sdk-events.jsonl", std::ios::trunc).close();
        auto c = std::make_unique<ManualClock>();
        // The plain pointer is taken before the clock moves into the engine, which owns it from
        // then on. It is valid only as long as engine_ is.
        clock_ = c.get();
        engine_ = std::make_unique<Engine>(std::move(c));
        // The dispatcher has to be there before the first native call, because answers arrive on
        // the SDK's threads and are handed to the main thread through it.
        engine_->scene().CreateObject("dispatcher")->AddComponent<sdk::Loom>();
        manager_ = sdk::NBGSDKManager::Instance();
        ASSERT_NE(manager_, nullptr);
        // The cast gives null if the inert interface was made instead, so a test cannot pass
        // against the wrong one.
        android_ = dynamic_cast<sdk::NBGNativeInterfaceAndroid*>(&sdk::NBGNativeInterface::Instance());
        ASSERT_NE(android_, nullptr) << "the real bridge should serve";
    }
    // The 80 ms outlast the 30 ms advert delay that SetUp scripts.
    void TearDown() override {
        // Let late answers of this case drain before its world goes.
        Pump([] { return false; }, 80);
        engine_.reset();
    }
    static void Script(const std::string& settings) {
        std::ofstream(gFolder / "sdk-standin.properties", std::ios::trunc) << settings;
    }
    // Runs frames until `done` or the time limit.
    bool Pump(const std::function<bool()>& done, int ms = 3000) {
        // The limit is real time because the answers come from real Java threads, while the game's
        // clock moves only by the 0.02 s added per frame. With a condition that is never true,
        // Pump is a plain wait that keeps frames running.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            clock_->Advance(0.02);
            engine_->Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last look catches a condition met during the final sleep.
        return done();
    }
    // Returns the recorded calls of one method in the order they were written, or all of them for
    // an empty name.
    static std::vector<nlohmann::json> Journal(const std::string& method) {
        std::vector<nlohmann::json> out;
        std::ifstream in(gFolder / "sdk-events.jsonl");
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a broken line comes back as a discarded value: it fails the
            // test, yet the lines after it are still read.
            auto j = nlohmann::json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << line;
            if (!j.is_discarded() && (method.empty() || j["method"] == method)) out.push_back(j);
        }
        return out;
    }

    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    sdk::NBGSDKManager* manager_ = nullptr;
    sdk::NBGNativeInterfaceAndroid* android_ = nullptr;
};

}  // namespace

TEST_F(StandIn, InitSdkRunsTheStartUpActionOnceOnTheMainThreadAfterTheAnswer) {
    for (const char* outcome : {"success", "fail"}) {
        // A fresh manager per outcome: the first one's world goes.
        TearDown();
        // SetUp also empties the journal and fetches the new world's manager, so the counts below
        // belong to this outcome alone.
        SetUp();
        // The 40 ms delay leaves time to check that nothing has run yet and to call InitSDK again
        // while the first answer is pending.
        Script(std::string("init=") + outcome + "\ninit.delay.ms=40\n");
        const int logins = sdk::SdkPrefs::GetInt(sdk::NBGSDKManager::kLoginCountKey);
        int ran = 0, second = 0;
        std::thread::id where;
        manager_->InitSDK([&] {
            ++ran;
            where = std::this_thread::get_id();
        });
        EXPECT_EQ(ran, 0) << "the answer comes later, from the SDK's thread";
        // A second call while the first is pending neither runs its action nor starts another
        // native init.
        manager_->InitSDK([&] { ++second; });
        ASSERT_TRUE(Pump([&] { return ran == 1; })) << outcome;
        // Keeps frames going after the first run, since a repeated answer would show only later.
        Pump([] { return false; }, 100);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(where, std::this_thread::get_id());
        // Two calls count as one login, and a failed initialisation counts like a successful one.
        EXPECT_EQ(sdk::SdkPrefs::GetInt(sdk::NBGSDKManager::kLoginCountKey), logins + 1);
        EXPECT_EQ(Journal("init").size(), 1u);
        // The listeners are registered in order before the initialisation starts.
        std::vector<std::string> order;
        for (const auto& j : Journal("")) order.push_back(j["method"]);
        const std::vector<std::string> expected{"setBridgeSDKVersion",       "setBannerAdCallback",
                                                "setInterstitialAdCallback", "setRewardAdCallback",
                                                "setSDKCommonCallback",      "init"};
        ASSERT_GE(order.size(), expected.size());
        // Only the first six calls are compared; whatever follows init is left open.
        EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6), expected);
    }
}

TEST_F(StandIn, RewardedAdvertOutcomes) {
    manager_->InitSDK(nullptr);
    // Earned: true, on the main thread, with the toast switched on before the show.
    std::optional<bool> result;
    // Set inside the callback and compared with the test's thread, to show that the result came
    // through a frame and not straight from the SDK's thread.
    std::thread::id where;
    sdk::AdsUtils::PlayReward(sdk::NBGRVPositionName::RV_Get_Revive, [&](bool r) {
        result = r;
        where = std::this_thread::get_id();
    });
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_EQ(where, std::this_thread::get_id());
    auto shows = Journal("showRewardAd");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["args"], nlohmann::json::parse(R"(["RV_Get_Revive", -1])"));
    // The last entry is the one that counts. PlayReward switches the toast on, while the
    // ShowRewardAd call further down passes false and switches it off.
    EXPECT_EQ(Journal("setShowSDKToast").back()["args"][0], true);
    // The result action is used once: its slot is empty after delivery.
    EXPECT_FALSE(sdk::NBGSDKCallback::rewardResultAction.HasAction());

    // Closed early: false.
    Script("advert.delay.ms=30\nreward=closed\n");
    // Cleared so that the next wait cannot end on the previous answer.
    result.reset();
    sdk::AdsUtils::PlayReward(sdk::NBGRVPositionName::get_coin, [&](bool r) { result = r; });
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);

    // Not ready or failing: the game's wrapper hears nothing and its action stays stored; a
    // show-failed action given to the manager runs instead.
    for (const char* script : {"reward.ready=false\n", "reward=failing\n"}) {
        Script(std::string("advert.delay.ms=30\n") + script);
        // The two scripts fail at different points: the first says no advert is ready, the second
        // says one is ready and then fails to show it.
        EXPECT_EQ(manager_->IsReadyRewardAd(), std::string(script) != "reward.ready=false\n");
        result.reset();
        int failed = 0;
        sdk::AdsUtils::PlayReward(sdk::NBGRVPositionName::end_skin, [&](bool r) { result = r; });
        // Silence can only be shown by waiting, here for five times the scripted delay.
        Pump([] { return false; }, 150);
        EXPECT_FALSE(result.has_value()) << script;
        EXPECT_TRUE(sdk::NBGSDKCallback::rewardResultAction.HasAction());
        // No result action is given, only the show-failed one, so the wait below can end only
        // through the failure.
        manager_->ShowRewardAd(
            sdk::NBGRVPositionName::end_skin, nullptr, [&] { ++failed; }, false);
        ASSERT_TRUE(Pump([&] { return failed == 1; })) << script;
        EXPECT_EQ(Journal("setShowSDKToast").back()["args"][0], false);
    }
}

TEST_F(StandIn, ResultForAScreenThatIsGoneIsIgnored) {
    manager_->InitSDK(nullptr);
    auto* screen = engine_->scene().CreateObject("screen")->AddComponent<Screen>();
    // The reference lets the bridge notice that the component has been destroyed before it calls
    // the action.
    engine::Ref<engine::Component> owner(screen);
    int heard = 0;
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::RV_Get_Revive, [&](bool) { ++heard; }, owner);
    // The screen goes while the advert is still running, ahead of its 30 ms answer.
    engine_->scene().Destroy(&screen->gameObject());
    // Waits for the slot to empty, since the action itself must stay silent. This also proves that
    // the answer arrived and was dropped, not that it never came.
    ASSERT_TRUE(Pump([] { return !sdk::NBGSDKCallback::rewardResultAction.HasAction(); }));
    EXPECT_EQ(heard, 0);
}

TEST_F(StandIn, InterstitialCloseAndFailureBothEndTheWait) {
    manager_->InitSDK(nullptr);
    // A game waiting for the advert to end must be released in all three cases, or it would hang
    // when none can be shown.
    for (const char* outcome : {"closed", "not_ready", "cannot_show"}) {
        Script(std::string("advert.delay.ms=30\ninterstitial=") + outcome + "\n");
        int done = 0;
        EXPECT_FALSE(
            sdk::AdsUtils::PlayInterstitial(sdk::NBGIVAdPositionName::stage_end, false, [&] { ++done; }));
        ASSERT_TRUE(Pump([&] { return done == 1; })) << outcome;
        // Gives a second report for the same advert time to arrive, so a doubled done would be
        // caught.
        Pump([] { return false; }, 60);
        EXPECT_EQ(done, 1) << outcome;
    }
    auto shows = Journal("showInterstitialAd");
    // All three outcomes reach the native show call, not_ready included, so the wrapper does not
    // hold a show back for want of an advert.
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0]["args"], nlohmann::json::parse(R"(["stage_end", 1])"));
}

TEST_F(StandIn, LevelEventsReachTheJournalInTheirArgumentForms) {
    // The pass count is stored and survives between tests, so only the difference is checked.
    const int passes = sdk::SdkPrefs::GetInt(sdk::NBGSDKManager::kPassCountKey);
    manager_->LevelStart(3);
    EXPECT_TRUE(manager_->LevelEnd(3, sdk::StageResult::StageFail));
    EXPECT_TRUE(manager_->LevelEnd(5, sdk::StageResult::StageSucc));
    manager_->LogRewardAdBtnShow("win");
    manager_->LogEvent("upgrade", sdk::Dictionary{{"level", "2"}, {"cost", "100"}});
    manager_->Shake(1, 2.5f);
    // No frames are run first: these calls have reached the journal by the time they return.
    // InitSDK was not needed for them either.
    auto starts = Journal("levelStart");
    auto ends = Journal("levelEnd");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(starts[0]["args"], nlohmann::json::parse(R"(["3"])"));
    // The level travels as text and the result as a number, 1 for a failed stage and 0 for a
    // passed one.
    EXPECT_EQ(ends[0]["args"], nlohmann::json::parse(R"(["3", 1])"));
    EXPECT_EQ(ends[1]["args"], nlohmann::json::parse(R"(["5", 0])"));
    EXPECT_TRUE(ends[0]["time"].is_number_integer());
    // Of the two ended levels only the passed one, level 5, adds to the count.
    EXPECT_EQ(sdk::SdkPrefs::GetInt(sdk::NBGSDKManager::kPassCountKey), passes + 1);
    auto events = Journal("onEvent");
    ASSERT_EQ(events.size(), 2u);
    // The button event carries one key and value as separate texts, while the dictionary event
    // below arrives as a single map.
    EXPECT_EQ(events[0]["args"], nlohmann::json::parse(R"(["ad_button_show", "ad_position", "win"])"));
    EXPECT_EQ(events[1]["args"][1], nlohmann::json::parse(R"({"level": "2", "cost": "100"})"));
    // The same sum as in the shake table: type 1 at 2.5 gives 45 + 25 = 70 ms.
    EXPECT_EQ(Journal("shake")[0]["args"][0], 70);
}

TEST_F(StandIn, RemoteParametersFallBackToTheBuiltInDefaults) {
    // Before InitSDK the defaults are not copied yet: empty text.
    EXPECT_EQ(manager_->GetConfigStr(sdk::NBGParamKey::LevelList), "");
    manager_->InitSDK(nullptr);
    EXPECT_EQ(manager_->GetConfigStr(sdk::NBGParamKey::LevelList), sdk::NBGParams::kLevelListDefault);
    EXPECT_EQ(manager_->GetConfigInt(sdk::NBGParamKey::LevelList), 0);
    EXPECT_FALSE(manager_->GetConfigBool(sdk::NBGParamKey::HasBlock));
    // The new values count from the next question on, without another InitSDK, so answers are not
    // cached. The text 1 reads as true.
    Script("param.HasBlock=1\nparam.LevelList=4,5\nchannel=GW002\n");
    EXPECT_TRUE(manager_->GetConfigBool(sdk::NBGParamKey::HasBlock));
    EXPECT_EQ(manager_->GetConfigStr(sdk::NBGParamKey::LevelList), "4,5");
    EXPECT_EQ(manager_->GetChannel(), sdk::AppChannel::GW002);
    Script("channel=ANDROID_ROOT\n");
    // The native spelling with capitals and an underscore ends as the same enumerator as the text
    // AndroidRoot.
    EXPECT_EQ(manager_->GetChannel(), sdk::AppChannel::AndroidRoot);
    Script("");
    EXPECT_EQ(manager_->GetChannel(), sdk::AppChannel::GooglePlay);
}

TEST_F(StandIn, FailingNativeCallsAreLoggedAndAnswerDefaults) {
    // Makes the listed Java methods throw when they are called.
    Script("fail=isRewardAdReady,getConfigInt,getChannel\n");
    LogCapture log;
    EXPECT_FALSE(android_->isRewardAdReady());
    // A failing call answers 0 and ignores the default of 4 it was given, unlike the inert
    // interface, which hands that default back.
    EXPECT_EQ(android_->GetConfigInt("LevelList", 4), 0);
    EXPECT_EQ(android_->GetChannel(), std::nullopt);
    // Three failing calls give three error lines, one each.
    EXPECT_EQ(log.Count(LogLevel::Error, "failed as scripted"), 3);
    // A missing method is the same: one error line, a default answer.
    EXPECT_FALSE(android_->sdkObject().CallBool("noSuchMethod"));
    EXPECT_EQ(log.Count(LogLevel::Error, "noSuchMethod"), 1);
    // The next call works: nothing is left pending.
    Script("");
    // JNI allows hardly any call while a Java exception is pending, so one left uncleared would
    // spoil this answer.
    EXPECT_TRUE(android_->isRewardAdReady());
}

TEST_F(StandIn, ListenerProxiesCalledFromJava) {
    // The common listener delivers on the calling thread; a bad call is thrown back to Java.
    int code = 0;
    // Writes into a local, which is enough because delivery ends before Invoke returns; no frame
    // is run before the check.
    sdk::NBGSDKCallback::commonAction.Set(
        [&](sdk::CommonCallbackCode c, std::string) { code = static_cast<int>(c); });
    auto proxy = sdk::AndroidJavaProxy::ToJava(std::make_shared<sdk::AndroidNBGCommonCalllback>());
    ASSERT_TRUE(proxy.ok()) << proxy.message();
    ASSERT_TRUE(proxy->Invoke("onCall", {12345, "msg"}).ok());
    EXPECT_EQ(code, 12345);
    // Arguments of the wrong types come back as a failed status and do not bring the process down.
    EXPECT_FALSE(proxy->Invoke("onCall", {"wrong", "types"}).ok());

    // Pause and resume reach the focus action, which stays stored.
    manager_->InitSDK(nullptr);
    std::vector<bool> focus;
    manager_->SetGameFocusListener([&](bool f) { focus.push_back(f); });
    sdk::NativeSdkHost::ApplicationFocus(false);
    sdk::NativeSdkHost::ApplicationFocus(true);
    // Unlike the common listener, the focus changes need frames to arrive, and they keep their
    // order.
    ASSERT_TRUE(Pump([&] { return focus.size() == 2; }));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // The stored action refers to the local vector, so it has to go before the test returns and
    // TearDown runs more frames.
    sdk::NBGSDKCallback::gameFocusAction.Clear();
}

TEST_F(StandIn, NativeObjectsByClassName) {
    auto map = sdk::Analytics::ToJavaHashMap(sdk::Dictionary{{"a", "1"}, {"b", "2"}});
    ASSERT_TRUE(map.ok());
    EXPECT_EQ(map->CallInt("size"), 2);
    EXPECT_EQ(map->CallText("get", {"b"}), std::optional<std::string>("2"));
    auto one = sdk::Analytics::ToJavaObject(true);
    ASSERT_TRUE(one.has_value());
    // A flag becomes a Java Integer, 1 for true, and not a Boolean.
    EXPECT_EQ(one->AsObject().ClassName(), "java.lang.Integer");
    EXPECT_EQ(one->AsObject().CallInt("intValue"), 1);
    EXPECT_EQ(sdk::Analytics::ToJavaObject(int64_t{5})->AsObject().ClassName(), "java.lang.Long");
    LogCapture log;
    // A type with no Java counterpart gives an empty optional and one information line, not an
    // error.
    EXPECT_FALSE(sdk::Analytics::ToJavaObject(std::chrono::seconds(1)).has_value());
    EXPECT_EQ(log.Count(LogLevel::Info, "no native value"), 1);
    auto list = sdk::Analytics::ToJavaList({"x", "y"});
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->CallText("toString"), std::optional<std::string>("[x, y]"));
    const auto json = nlohmann::json::parse(R"({"k": "v", "n": 3, "list": [1, 2]})");
    auto native = sdk::Analytics::AndroidJavaJsonObject(json);
    ASSERT_TRUE(native.ok()) << native.message();
    // The round trip through the Java object keeps text, number and nested list equal to the
    // original.
    EXPECT_EQ(sdk::Analytics::jsonObjectFromJava(*native), json);
}

// The interstitial wrapper asks for the plain kind or the second one and always answers false; its
// done action runs when the advert closes.
TEST_F(StandIn, PlayInterstitialAsksForItsKindAndAnswersFalse) {
    manager_->InitSDK(nullptr);
    int done = 0;
    EXPECT_FALSE(sdk::AdsUtils::PlayInterstitial(sdk::NBGIVAdPositionName::stage_end, true, [&] { ++done; }));
    ASSERT_TRUE(Pump([&] { return done == 1; }));
    // The done action may be null. This show starts only after the first advert has closed, and it
    // is in the journal without a frame being run.
    EXPECT_FALSE(sdk::AdsUtils::PlayInterstitial(sdk::NBGIVAdPositionName::Game_Autoiv, false, nullptr));
    const auto shows = Journal("showInterstitialAd");
    ASSERT_EQ(shows.size(), 2u);
    // The flag is inverted on its way to the native side: true is sent as 0 and false as 1.
    EXPECT_EQ(shows[0]["args"], nlohmann::json::parse(R"(["stage_end", 0])"));
    EXPECT_EQ(shows[1]["args"], nlohmann::json::parse(R"(["Game_Autoiv", 1])"));
}

// An object that carries the channel switch stays on only in the GooglePlay channel, decided once
// when it comes to life.
TEST_F(StandIn, TheChannelSwitchKeepsItsObjectOnlyInGooglePlay) {
    struct Case {
        const char* script;
        bool on;
    } cases[] = {
        {"", true}, {"channel=GW002\n", false}, {"channel=ANDROID_ROOT\n", false}, {"channel=\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Script(std::string("advert.delay.ms=30\n") + c.script);
        engine::GameObject* go = engine_->scene().CreateObject("store-only");
        // The component decides while it is being added, so activeSelf can be read on the next
        // line with no frame run.
        go->AddComponent<sdk::NBGAndroidCNHide>();
        EXPECT_EQ(go->activeSelf(), c.on);
        // Turns the channel round before the object is switched on again. A component that asked a
        // second time would then switch off the object that had been on.
        Script(c.on ? "channel=GW002\n" : "");
        go->SetActive(true);
        EXPECT_TRUE(go->activeSelf()) << "a later channel is not followed";
        engine_->scene().DestroyImmediate(go);
    }
}
