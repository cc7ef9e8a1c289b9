// What the platform hands the SDK bridge in the real program: focus changes, the web-page opener and
// the screen's height, each seen at the stand-in native SDK or at the platform's opener.
#include "app/game_app.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/nbg_singleton.h"
#include "sdk/nbg_utils.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

// A focus loss pauses the game and reaches the native SDK, whose life-cycle listener answers pause;
// the return resumes both.
TEST_F(E2eTest, FocusLossAndReturnReachTheNativeSdkAndItsLifeCycleAnswers) {
    ASSERT_TRUE(StartToMainScreen());
    game().app().platform().ApplyFocus(false);
    EXPECT_TRUE(game().app().engine().paused());
    ASSERT_TRUE(
        game().WaitUntil([&] { return !game().Journal("onPause").empty(); }, "the SDK's pause answer", 3));
    game().app().platform().ApplyFocus(false);  // a minimise after the loss is no second loss
    game().app().platform().ApplyFocus(true);
    EXPECT_FALSE(game().app().engine().paused());
    ASSERT_TRUE(
        game().WaitUntil([&] { return !game().Journal("onResume").empty(); }, "the SDK's resume answer", 3));
    const auto focus = game().Journal("applicationFocus");
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0]["args"][0], false);
    EXPECT_EQ(focus[1]["args"][0], true);
    EXPECT_EQ(game().Journal("onPause").size(), 1u);
    EXPECT_EQ(game().Journal("onResume").size(), 1u);
}

// Both of the bridge's web-page routes open the page with the platform's opener; other schemes and
// addresses with spaces never reach it.
TEST_F(E2eTest, WebPagesOfTheSdkOpenWithThePlatformsOpener) {
    ASSERT_TRUE(StartToMainScreen());
    std::vector<std::string> opened;
    engine::Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    sdk::NBGSDKManager& manager = *sdk::NBGSingleton<sdk::NBGSDKManager>::Instance();
    manager.OpenUrlByBrowser("https://example.com/more?game=1");
    sdk::NBGUtils::OpenBrowserUrl("http://example.com/policy");
    manager.OpenUrlByBrowser("file:///etc/passwd");
    manager.OpenUrlByBrowser("https://example.com/a b");
    sdk::NBGUtils::OpenBrowserUrl("javascript:alert(1)");
    engine::Device::SetUrlOpener(nullptr);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.com/more?game=1", "http://example.com/policy"}));
}

// On a screen 2340 pixels high, the win screen's native advert is measured from that screen's top.
TEST_F(E2eTest, TheNativeAdvertIsMeasuredOnTheLogicalScreen) {
    BootSetup setup;
    setup.height = 2340;
    ASSERT_TRUE(StartToMainScreen(setup));
    ASSERT_TRUE(game().Drive(ParseRoute(kLevelOneRoute), [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of level 1"));
    ASSERT_TRUE(Won());
    ASSERT_TRUE(
        game().WaitUntil([&] { return !game().Journal("showNativeAd").empty(); }, "the native advert", 3));
    const auto args = game().Journal("showNativeAd")[0]["args"];
    std::optional<vec2> centre = game().NodeCentre("FinishUI", "nativeAD");
    ASSERT_TRUE(centre);
    const float width = args[3].get<float>(), height = args[4].get<float>();
    // The journal has the top-left corner measured from the screen's top; the node's middle is
    // measured from its bottom.
    EXPECT_NEAR(args[1].get<float>() + width / 2, centre->x, 1.0f);
    EXPECT_NEAR(2340.0f - (args[2].get<float>() + height / 2), centre->y, 1.0f);
    EXPECT_GT(height, 0.0f);
}

// The program started on the SDK demo: it initialises the SDK once, and its buttons, tapped like a
// player's, reach the stand-in SDK with their arguments.
TEST_F(E2eTest, TheSdkDemosButtonsReachTheNativeSdk) {
    BootSetup setup;
    setup.scene = "NemboSDKDemo";
    ASSERT_TRUE(game().Boot(setup));
    ASSERT_TRUE(
        game().WaitUntil([&] { return !game().Journal("init").empty(); }, "the SDK's initialisation", 3));
    auto tap = [&](const std::string& method) {
        std::optional<vec2> at = game().SceneNodeCentre("SDKDemo/" + method);
        ASSERT_TRUE(at) << "no button " << method;
        game().TapAt(*at);
    };
    struct Case {
        const char* button;
        const char* method;  // in the journal
        const char* args;    // JSON
    } cases[] = {
        {"OnButton_ShowRewardAd", "showRewardAd", R"(["RV_GetDoubleCoin", -1])"},
        {"OnButton_ShowBanner", "showBannerAd", "[2]"},
        {"OnButton_HideBanner", "hideBannerAd", "[]"},
        {"OnButton_LevelStart", "levelStart", R"(["1"])"},
        {"OnButton_LevelSucc", "levelEnd", R"(["1", 0])"},
        {"OnButton_LevelFailed", "levelEnd", R"(["2", 1])"},
        {"OnButton_LevelRetry", "levelEnd", R"(["3", 2])"},
        {"OnButton_ReviewBtn", "review", "[]"},
        {"OnButton_OpenPrivacyUrl", "openPolicyPop", "[]"},
    };
    for (const Case& c : cases) {
        const size_t before = game().Journal(c.method).size();
        tap(c.button);
        const auto calls = game().Journal(c.method);
        ASSERT_EQ(calls.size(), before + 1) << c.button;
        EXPECT_EQ(calls.back()["args"], nlohmann::json::parse(c.args)) << c.button;
    }
    const size_t events = game().Journal("onEvent").size();
    tap("OnButton_LogEventClick");
    EXPECT_EQ(game().Journal("onEvent").size(), events + 4);
    // The native advert shows in the demo's image area, measured from the screen's top.
    tap("OnShowNativeAd");
    ASSERT_EQ(game().Journal("showNativeAd").size(), 1u);
    const auto native = game().Journal("showNativeAd")[0]["args"];
    std::optional<vec2> area = game().SceneNodeCentre("SDKDemo/NativeArea");
    ASSERT_TRUE(area);
    EXPECT_NEAR(native[1].get<float>() + native[3].get<float>() / 2, area->x, 1.0f);
    EXPECT_NEAR(1920.0f - (native[2].get<float>() + native[4].get<float>() / 2), area->y, 1.0f);
    // The rewarded answer arrives; a second look at the journal finds the one initialisation.
    game().Wait(0.5);
    EXPECT_EQ(game().Journal("init").size(), 1u);
}

// The launcher scene's first button opens the demo scene.
TEST_F(E2eTest, TheLauncherOpensTheSdkDemo) {
    BootSetup setup;
    setup.scene = "Entry";
    ASSERT_TRUE(game().Boot(setup));
    EXPECT_EQ(game().app().engine().activeSceneName(), "Entry");
    game().TapAt({400, 1920 - 150});
    game().Frame();
    EXPECT_EQ(game().app().engine().activeSceneName(), "NemboSDKDemo");
    EXPECT_TRUE(game().SceneNodeCentre("SDKDemo/OnButton_ShowRewardAd"));
}

}  // namespace
}  // namespace e2e
