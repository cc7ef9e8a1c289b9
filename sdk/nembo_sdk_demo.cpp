/*
 * Drives the SDK manager from the buttons of a demo screen and writes the answers to the log. The
 * OnButton_ handlers write their own name first, so a press shows in the log even when no manager
 * can be had; those that use the manager then skip their call if Manager() gives null. Answers
 * return through static functions and lambdas without captures, which is why none of them depends
 * on the component still existing. Start runs the start-up sequence, which reuses two of the
 * button handlers.
 */
#include "sdk/nembo_sdk_demo.h"

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/sdk_types.h"

namespace sdk {

namespace {

// Takes any number of printable values and puts the demo's prefix in front of them. It needs no
// component, so the static callbacks and the lambdas can use it as well as the handlers.
template <class... A>
void Line(const A&... a) {
    engine::Log::Info(NemboSDKDemo::kLinePrefix, a...);
}

// Null, with an error line, only when no engine runs.
NBGSDKManager* Manager() {
    // The pointer is fetched anew for each use and not kept, because Instance looks again for a
    // live manager when the remembered one has been destroyed. The first call may also create the
    // manager.
    NBGSDKManager* m = NBGSDKManager::Instance();
    if (!m) engine::Log::Error(NemboSDKDemo::kLinePrefix, "no SDK manager");
    return m;
}

}  // namespace

// The start-up goes first, so InitSDK has been called before the two function switches are asked
// for. Their answers arrive in OnFunsSwitchCallback with the type they belong to.
void NemboSDKDemo::Start() {
    SDKStartUp();
    if (NBGSDKManager* m = Manager())
        m->SetFunctionSwitchListener({FunctionType::Function_wangz, FunctionType::Function_bing},
                                     &NemboSDKDemo::OnFunsSwitchCallback);
}

// Both handlers are called directly, as if their buttons had been pressed, so the log of a start
// opens with their two names. OnButton_UserSource comes before InitSDK so that the user-source
// listener is already registered when initialisation begins.
void NemboSDKDemo::SDKStartUp() {
    OnButton_UserSource();
    OnButton_SetLogEnable();
    NBGSDKManager* m = Manager();
    // One check covers the calls below; without a manager the start-up ends here, with the error
    // line from Manager() in the log.
    if (!m) return;
    m->InitSDK(&NemboSDKDemo::initCallback);
    m->SetLogEnable(true);
    m->SetRewardClickListener(&NemboSDKDemo::ClickRewardCallback);
    Line("debug mode: ", m->IsDebugMode() ? "true" : "false");
}

void NemboSDKDemo::OnButton_Init() {
    Line("OnButton_Init");
}

void NemboSDKDemo::OnButton_SetLogEnable() {
    Line("OnButton_SetLogEnable");
}

void NemboSDKDemo::OnButton_UserSource() {
    Line("OnButton_UserSource");
    // The explicit std::function fixes the callback's signature at the call. Each answer gives two
    // lines: the raw values first, then the same flag in words, so organic = true ends with "an
    // organic user".
    if (NBGSDKManager* m = Manager())
        m->SetUserSourceListener(std::function<void(bool, std::string)>([](bool organic, std::string source) {
            Line("user source: organic ", organic ? "true" : "false", ", source ", source);
            Line(organic ? "an organic user" : "a user brought by a campaign");
        }));
}

void NemboSDKDemo::OnButton_CommonCallback() {
    Line("OnButton_CommonCallback");
    if (NBGSDKManager* m = Manager())
        m->SetNBGCommonCallback([](CommonCallbackCode code, std::string message) {
            Line("common answer: ", NameOf(code), " | ", message);
        });
}

void NemboSDKDemo::OnButton_SetGameFocusListener() {
    Line("OnButton_SetGameFocusListener");
    // A change of focus writes two lines, the second from PauseGame or ResumeGame: losing it gives
    // "the game lost focus" and then "game paused".
    if (NBGSDKManager* m = Manager())
        m->SetGameFocusListener([](bool hasFocus) {
            if (hasFocus) {
                Line("the game has focus again");
                ResumeGame();
            } else {
                Line("the game lost focus");
                PauseGame();
            }
        });
}

void NemboSDKDemo::OnButton_ShowRewardAd() {
    Line("OnButton_ShowRewardAd");
    // Readiness is not asked first, so a press can also be used to see the failure path. The
    // outcome goes to RewardResult and a failure to show goes to RvShowFailed, two separate
    // callbacks with lines of their own.
    if (NBGSDKManager* m = Manager())
        m->ShowRewardAd(NBGRVPositionName::RV_GetDoubleCoin, &NemboSDKDemo::RewardResult,
                        &NemboSDKDemo::RvShowFailed, true);
}

void NemboSDKDemo::OnButton_IsReadyRV() {
    Line("OnButton_IsReadyRV");
    if (NBGSDKManager* m = Manager())
        Line("rewarded advert ready: ", m->IsReadyRewardAd() ? "true" : "false");
}

void NemboSDKDemo::OnButton_IsReadyIV() {
    Line("OnButton_IsReadyIV");
    if (NBGSDKManager* m = Manager())
        Line("interstitial advert ready: ", m->IsReadyInterstitialAd() ? "true" : "false");
}

void NemboSDKDemo::OnButton_ShowBanner() {
    Line("OnButton_ShowBanner");
    if (NBGSDKManager* m = Manager()) m->ShowBanner(NBGBannerAlign::BannerCenterBottomAlign);
}

void NemboSDKDemo::OnButton_HideBanner() {
    Line("OnButton_HideBanner");
    if (NBGSDKManager* m = Manager()) m->HideBanner();
}

void NemboSDKDemo::OnShowNativeAd() {
    // An unset image and an image without a rectangle both leave rect null, so the one check below
    // covers the two cases and ends before the manager is fetched.
    engine::Image* image = nativeImage.get();
    engine::RectTransform* rect = image ? image->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Error(kLinePrefix, "OnShowNativeAd: nativeImage is not set or has no rectangle");
        return;
    }
    NativeAdRect area;
    // The corners are copied into area at the moment of the call; moving or resizing the image
    // later does not change the rectangle already handed over.
    area.worldCorners = rect->GetWorldCorners();
    if (NBGSDKManager* m = Manager()) m->ShowNative(area, nullptr, kBlankText);
}

void NemboSDKDemo::OnButton_LevelStart() {
    Line("OnButton_LevelStart");
    if (NBGSDKManager* m = Manager()) m->LevelStart(std::string("1"));
}

// The four ending handlers pair each result with a level text of its own: "1" success, "2"
// failure, "3" retry, "4" back. The reports can so be told apart by level alone. Only "1" matches
// the level that OnButton_LevelStart starts.
void NemboSDKDemo::OnButton_LevelSucc() {
    Line("OnButton_LevelSucc");
    if (NBGSDKManager* m = Manager()) m->LevelEnd(std::string("1"), StageResult::StageSucc);
}

void NemboSDKDemo::OnButton_LevelFailed() {
    Line("OnButton_LevelFailed");
    if (NBGSDKManager* m = Manager()) m->LevelEnd(std::string("2"), StageResult::StageFail);
}

void NemboSDKDemo::OnButton_LevelRetry() {
    Line("OnButton_LevelRetry");
    if (NBGSDKManager* m = Manager()) m->LevelEnd(std::string("3"), StageResult::StageRetry);
}

void NemboSDKDemo::OnButton_LevelBack() {
    Line("OnButton_LevelBack");
    if (NBGSDKManager* m = Manager()) m->LevelEnd(std::string("4"), StageResult::StageBack);
}

void NemboSDKDemo::OnButton_LogEventClick() {
    Line("OnButton_LogEventClick");
    NBGSDKManager* m = Manager();
    // The pointer is tested once because four calls share it.
    if (!m) return;
    // The four calls cover the forms of an event: a name alone, one key and value, two of them,
    // and a Dictionary. The Dictionary is a std::map, so it holds one value for each key and runs
    // in key order, not in the order written.
    m->LogEvent("demo_event");
    m->LogEvent("demo_event_one", "demo_key", "demo_value");
    m->LogEvent("demo_event_two", "demo_key01", "demo_value01", "demo_key02", "demo_value02");
    m->LogEvent("demo_event_map", Dictionary{{"demo_pair", "demo_pair"}});
}

void NemboSDKDemo::OnButton_GetConfigStr() {
    Line("OnButton_GetConfigStr");
    if (NBGSDKManager* m = Manager()) Line("LevelList: ", m->GetConfigStr(NBGParamKey::LevelList));
}

void NemboSDKDemo::OnButton_GetConfigBool() {
    Line("OnButton_GetConfigBool");
    if (NBGSDKManager* m = Manager())
        Line("HasBlock: ", m->GetConfigBool(NBGParamKey::HasBlock) ? "true" : "false");
}

void NemboSDKDemo::OnButton_GetChannel() {
    Line("OnButton_GetChannel");
    if (NBGSDKManager* m = Manager()) Line("channel: ", NameOf(m->GetChannel()));
}

void NemboSDKDemo::OnButton_ReviewBtn() {
    Line("OnButton_ReviewBtn");
    if (NBGSDKManager* m = Manager()) m->Review();
}

void NemboSDKDemo::OnButton_OpenPrivacyUrl() {
    Line("OnButton_OpenPrivacyUrl");
    if (NBGSDKManager* m = Manager()) m->OpenPolicyPop();
}

void NemboSDKDemo::OnButton_OpenMoreGame() {
    Line("OnButton_OpenMoreGame");
}

void NemboSDKDemo::OnButton_OpenUserTermBtn() {
    Line("OnButton_OpenUserTermBtn");
}

void NemboSDKDemo::OnButton_OpenLocalPush() {
    Line("OnButton_OpenLocalPush");
}

void NemboSDKDemo::OnButton_showMoreGameIcon() {
    Line("OnButton_showMoreGameIcon");
    if (NBGSDKManager* m = Manager()) m->showMoreGameIcon();
}

void NemboSDKDemo::OnButton_removeMoreGameIcon() {
    Line("OnButton_removeMoreGameIcon");
    if (NBGSDKManager* m = Manager()) m->removeMoreGameIcon();
}

void NemboSDKDemo::OnButton_showPictureCross() {
    Line("OnButton_showPictureCross");
    if (NBGSDKManager* m = Manager()) m->showPictureCross();
}

void NemboSDKDemo::OnButton_removePictureCross() {
    Line("OnButton_removePictureCross");
    if (NBGSDKManager* m = Manager()) m->removePictureCross();
}

// The callback receives no argument, so its line marks that an answer came and says nothing of
// success or failure.
void NemboSDKDemo::initCallback() {
    Line("the SDK answered its initialisation");
}

void NemboSDKDemo::ClickRewardCallback() {
    Line("a rewarded advert was clicked");
}

void NemboSDKDemo::OnFunsSwitchCallback(FunctionType _type, bool result) {
    Line("function switch: ", NameOf(_type), " | ", result ? "true" : "false");
}

// False here is an answer about the reward; an advert that could not be shown is reported by
// RvShowFailed.
void NemboSDKDemo::RewardResult(bool pSucceed) {
    Line("rewarded advert result: ", pSucceed ? "true" : "false");
}

void NemboSDKDemo::RvShowFailed() {
    Line("the rewarded advert could not be shown");
}

// Writes a line and changes no game state, as does ResumeGame, so the focus listener can be tried
// without stopping anything.
void NemboSDKDemo::PauseGame() {
    Line("game paused");
}

void NemboSDKDemo::ResumeGame() {
    Line("game resumed");
}

void NemboSDKDemo::IVCallback() {
    Line("interstitial closed");
}

void NemboSDKDemo::IV2Callback() {
    Line("second interstitial closed");
}

}  // namespace sdk
