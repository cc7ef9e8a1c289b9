#include "sdk/nbg_native_interface_android.h"

#include "engine/java/java_class.h"
#include "sdk/analytics.h"
#include "sdk/android_banner_ad_nbg_ad_callback.h"
#include "sdk/android_function_switch_calllback.h"
#include "sdk/android_inter_ad_nbg_ad_callback.h"
#include "sdk/android_nbg_common_calllback.h"
#include "sdk/android_nbg_user_source_calllback.h"
#include "sdk/android_nbg_user_source_calllback_with_campaign_name.h"
#include "sdk/android_proxy_callback.h"
#include "sdk/android_reward_ad_nbg_ad_callback.h"
#include "sdk/bridge_conversions.h"
#include "sdk/init_watch.h"
#include "sdk/loom.h"
#include "sdk/native_sdk_host.h"
#include "sdk/native_sdk_names.h"
#include "sdk/nbg_debugger.h"

namespace sdk {
namespace n = native_names;

engine::Result<std::unique_ptr<NBGNativeInterfaceAndroid>> NBGNativeInterfaceAndroid::Create() {
    if (engine::Status st = NativeSdkHost::StartJvm(); !st) return st;
    engine::Result<engine::JavaObject> object = engine::Status::Error("");
    {
        // The class handle is released when this scope ends, also when the factory fails.
        engine::Result<engine::JavaClass> cls = engine::JavaClass::Find(n::kSdkClass);
        if (!cls) return cls.status();
        engine::Result<engine::JavaValue> made = cls->InvokeStatic(n::kFactory);
        if (!made) return made.status();
        if (made->kind() != engine::JavaValue::Kind::Object)
            return engine::Status::Error(std::string(n::kSdkClass) + "." + n::kFactory +
                                         " gave no SDK object");
        object = made->AsObject();
    }
    return std::unique_ptr<NBGNativeInterfaceAndroid>(new NBGNativeInterfaceAndroid(std::move(*object)));
}

bool NBGNativeInterfaceAndroid::SDKCall(const char* method, const engine::JavaArgs& args) {
    if (engine::Result<engine::JavaValue> r = mSDKObject.Invoke(method, args); !r) {
        NBGDebugger::LogError(r.message());
        return false;
    }
    return true;
}

namespace {
engine::Result<engine::JavaValue> Typed(const engine::JavaObject& o, const char* method,
                                        const engine::JavaArgs& args, engine::JavaValue::Kind kind) {
    engine::Result<engine::JavaValue> r = o.Invoke(method, args);
    if (!r) return r;
    const bool nullText = kind == engine::JavaValue::Kind::Text && r->IsNull();
    if (r->kind() != kind && !nullText) {
        return engine::Status::Error(std::string("native SDK: ") + method + " answered " +
                                     engine::JavaValue::KindName(r->kind()) + ", not " +
                                     engine::JavaValue::KindName(kind));
    }
    return r;
}
}  // namespace

bool NBGNativeInterfaceAndroid::SDKCallBool(const char* method, const engine::JavaArgs& args) {
    auto r = Typed(mSDKObject, method, args, engine::JavaValue::Kind::Bool);
    if (!r) NBGDebugger::LogError(r.message());
    return r && r->AsBool();
}

int NBGNativeInterfaceAndroid::SDKCallInt(const char* method, const engine::JavaArgs& args) {
    auto r = Typed(mSDKObject, method, args, engine::JavaValue::Kind::Int);
    if (!r) NBGDebugger::LogError(r.message());
    return r ? r->AsInt() : 0;
}

std::optional<std::string> NBGNativeInterfaceAndroid::SDKCallText(const char* method,
                                                                  const engine::JavaArgs& args) {
    auto r = Typed(mSDKObject, method, args, engine::JavaValue::Kind::Text);
    if (!r) {
        NBGDebugger::LogError(r.message());
        return std::nullopt;
    }
    if (r->IsNull()) return std::nullopt;
    return r->AsText();
}

bool NBGNativeInterfaceAndroid::SDKCallListener(const char* method, engine::JavaArgs args,
                                                std::shared_ptr<AndroidJavaProxy> listener) {
    engine::Result<engine::JavaObject> proxy = AndroidJavaProxy::ToJava(std::move(listener));
    if (!proxy) {
        NBGDebugger::LogError(proxy.message());
        return false;
    }
    args.emplace_back(*proxy);
    return SDKCall(method, args);
}

void NBGNativeInterfaceAndroid::ApplicationFocus(bool hasFocus) {
    SDKCall(n::kApplicationFocus, {hasFocus});
}

void NBGNativeInterfaceAndroid::Init(Action _initCallback) {
    NBGDebugger::LogDebug("native SDK: init begins");
    NBGNativeInterface::Init(std::move(_initCallback));
    NBGDebugger::LogDebug("native SDK: registering the banner listener");
    SetBannerAdCallback(std::make_shared<AndroidBannerADNBGAdCallback>());
    NBGDebugger::LogDebug("native SDK: registering the interstitial listener");
    setInterstitalAdCallback(std::make_shared<AndroidInterADNBGAdCallback>());
    NBGDebugger::LogDebug("native SDK: registering the rewarded listener");
    SetRewardAdCallback(std::make_shared<AndroidRewardADNBGAdCallback>());
    NBGDebugger::LogDebug("native SDK: registering the common listener");
    SetSDKCommonCallback(std::make_shared<AndroidNBGCommonCalllback>());
    NBGDebugger::LogDebug("native SDK: starting the initialisation");
    InitWatch::Requested();
    if (!SDKCallListener(n::kInit, {}, std::make_shared<AndroidProxyCallback>())) {
        InitWatch::GiveUp("the init call failed");
        return;
    }
    NBGDebugger::LogDebug("native SDK: init requested");
    // A run on the wall clock gives up after the same time on game time (game time stops only
    // while the application is paused).
    Loom::QueueOnMainThread([](const std::any&) { InitWatch::GiveUp("no answer within the time allowed"); },
                            std::string("init timeout"),
                            static_cast<float>(InitWatch::timeout().count()) / 1000.0f);
}

void NBGNativeInterfaceAndroid::LevelStart(const std::string& _levelId) {
    SDKCall(n::kLevelStart, {_levelId});
}

bool NBGNativeInterfaceAndroid::isInterstitialAdReady() {
    return SDKCallBool(n::kIsInterstitialReady, {});
}

void NBGNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, int _itemCount) {
    SDKCall(n::kShowReward, {_adPos, _itemCount});
}

std::optional<std::string> NBGNativeInterfaceAndroid::GetConfigString(const std::string& _key,
                                                                      const std::string& _default) {
    NBGDebugger::LogDebug("GetConfigString " + _key + ", default " + _default);
    return SDKCallText(n::kConfigString, {_key, _default});
}

int NBGNativeInterfaceAndroid::GetConfigInt(const std::string& _key, int _default) {
    NBGDebugger::LogDebug("GetConfigInt " + _key + ", default " + std::to_string(_default));
    return SDKCallInt(n::kConfigInt, {_key, _default});
}

void NBGNativeInterfaceAndroid::SetBridgeSDKVersion(const std::string& sdkVersion) {
    SDKCall(n::kBridgeVersion, {kVersionLabel, sdkVersion});
}

void NBGNativeInterfaceAndroid::SetShowSDKToast(bool _useSDKToast) {
    SDKCall(n::kShowSdkToast, {_useSDKToast});
}

void NBGNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01) {
    SDKCall(n::kEvent, {_eventName, _key01, _value01});
}

void NBGNativeInterfaceAndroid::toast(const std::string& _content) {
    SDKCall(n::kToast, {_content});
}

void NBGNativeInterfaceAndroid::RegistNotification(const std::string& notiId, const std::string& body,
                                                   const std::string& fireDate, int badge,
                                                   const std::string& title, const std::string& subTitle) {
    SDKCall(n::kRegistNotification, {notiId, body, fireDate, badge, title, subTitle});
}

void NBGNativeInterfaceAndroid::RemoveNotification(const std::string& notiId) {
    SDKCall(n::kRemoveNotification, {notiId});
}

void NBGNativeInterfaceAndroid::showInterstitialAd() {
    SDKCall(n::kShowInterstitial, {});
}

void NBGNativeInterfaceAndroid::showInterstitialAd(const std::string& _adPos, IVADType _IvType) {
    SDKCall(n::kShowInterstitial, {_adPos, static_cast<int32_t>(_IvType)});
}

void NBGNativeInterfaceAndroid::openUrlBrowser(const std::string& _url) {
    SDKCall(n::kOpenUrlBrowser, {_url});
}

void NBGNativeInterfaceAndroid::SetLogEnable(bool _enable) {
    SDKCall(n::kSetLogEnable, {_enable});
}

void NBGNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, int _itemCount,
                                             const Dictionary& _extraEvent) {
    engine::Result<engine::JavaObject> map = Analytics::ToJavaHashMap(_extraEvent);
    if (!map) {
        NBGDebugger::LogError(map.message());
        return;
    }
    SDKCall(n::kShowReward, {_adPos, _itemCount, *map});
}

void NBGNativeInterfaceAndroid::showVideoAd(const std::string& _adPos, int _itemCount) {
    SDKCall(n::kShowVideo, {_adPos, _itemCount});
}

void NBGNativeInterfaceAndroid::ShareTxt(const std::string& _shareTxt) {
    SDKCall(n::kShareTxt, {_shareTxt});
}

void NBGNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01, const std::string& _key02,
                                        const std::string& _value02) {
    SDKCall(n::kEvent, {_eventName, _key01, _value01, _key02, _value02});
}

bool NBGNativeInterfaceAndroid::isRewardAdReady() {
    return SDKCallBool(n::kIsRewardReady, {});
}

void NBGNativeInterfaceAndroid::OpenPolicyPop() {
    SDKCall(n::kOpenPolicyPop, {});
}

void NBGNativeInterfaceAndroid::openWebUrl(const std::string& _url) {
    SDKCall(n::kOpenWebUrl, {_url});
}

void NBGNativeInterfaceAndroid::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADNBGAdCallback> _interCallback) {
    SDKCallListener(n::kSetInterstitialCallback, {}, std::move(_interCallback));
}

void NBGNativeInterfaceAndroid::onEvent(const std::string& _eventName) {
    SDKCall(n::kEvent, {_eventName});
}

void NBGNativeInterfaceAndroid::removePictureCross() {
    SDKCall(n::kRemovePictureCross, {});
}

void NBGNativeInterfaceAndroid::SetSDKCommonCallback(
    std::shared_ptr<AndroidNBGCommonCalllback> _commonCallback) {
    SDKCallListener(n::kSetCommonCallback, {}, std::move(_commonCallback));
}

bool NBGNativeInterfaceAndroid::showPictureCross() {
    return SDKCallBool(n::kShowPictureCross, {});
}

bool NBGNativeInterfaceAndroid::isVideoAdReady() {
    return SDKCallBool(n::kIsVideoReady, {});
}

void NBGNativeInterfaceAndroid::setVideoAdCallback(
    std::shared_ptr<AndroidInterADNBGAdCallback> _videoCallback) {
    SDKCallListener(n::kSetVideoCallback, {}, std::move(_videoCallback));
}

void NBGNativeInterfaceAndroid::SetBannerAdCallback(
    std::shared_ptr<AndroidBannerADNBGAdCallback> _bannerCallback) {
    SDKCallListener(n::kSetBannerCallback, {}, std::move(_bannerCallback));
}

void NBGNativeInterfaceAndroid::hideBannerAd() {
    SDKCall(n::kHideBanner, {});
}

bool NBGNativeInterfaceAndroid::IsReadyNativeAd() {
    return SDKCallBool(n::kIsNativeReady, {});
}

void NBGNativeInterfaceAndroid::OpenUserTermURL() {
    SDKCall(n::kOpenUserTerm, {});
}

void NBGNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidNBGUserSourceCalllbackWithCampaignName> _userSourceCallback) {
    SDKCallListener(n::kSetUserSourceCallback, {}, std::move(_userSourceCallback));
}

void NBGNativeInterfaceAndroid::OpenPrivacyURL() {
    SDKCall(n::kOpenPrivacy, {});
}

void NBGNativeInterfaceAndroid::RemoveAllNotifications() {
    SDKCall(n::kRemoveAllNotifications, {});
}

void NBGNativeInterfaceAndroid::onEvent(const std::string& _eventName, const Dictionary& _keyValues) {
    // The map is built inside the guard: a failure there is logged like a failed call.
    engine::Result<engine::JavaObject> map = Analytics::ToJavaHashMap(_keyValues);
    if (!map) {
        NBGDebugger::LogError(map.message());
        return;
    }
    SDKCall(n::kEvent, {_eventName, *map});
}

void NBGNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidNBGUserSourceCalllback> _userSourceCallback) {
    SDKCallListener(n::kSetUserSourceCallback, {}, std::move(_userSourceCallback));
}

bool NBGNativeInterfaceAndroid::IsDebugMode() {
    return false;
}

void NBGNativeInterfaceAndroid::loadVideoAD() {
    SDKCall(n::kLoadVideo, {});
}

void NBGNativeInterfaceAndroid::loadInterstitialAD() {
    SDKCall(n::kLoadInterstitial, {});
}

void NBGNativeInterfaceAndroid::cancelShake() {
    SDKCall(n::kCancelShake, {});
}

void NBGNativeInterfaceAndroid::OpenMoreGame() {
    SDKCall(n::kOpenMoreGame, {});
}

void NBGNativeInterfaceAndroid::Review() {
    SDKCall(n::kReview, {});
}

void NBGNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType _eventType) {
    SDKCall(n::kTrackingEvent, {static_cast<int32_t>(_eventType)});
}

void NBGNativeInterfaceAndroid::ShowNativeAd(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                                             const std::string& pAdPos) {
    const NativeAdFrame f = NativeAdFrameOf(pRect, pCam, NativeSdkHost::ScreenHeight());
    SDKCall(n::kShowNative, {pAdPos, f.x, f.y, f.width, f.height});
}

void NBGNativeInterfaceAndroid::loadRewardAD() {
    SDKCall(n::kLoadReward, {});
}

void NBGNativeInterfaceAndroid::LevelEnd(const std::string& _levelId, StageResult _stageResult) {
    SDKCall(n::kLevelEnd, {_levelId, static_cast<int32_t>(_stageResult)});
}

void NBGNativeInterfaceAndroid::RegistAPNS() {}

bool NBGNativeInterfaceAndroid::showMoreGameIcon() {
    return SDKCallBool(n::kShowMoreGameIcon, {});
}

void NBGNativeInterfaceAndroid::shake(int _shakeType, float _intensity) {
    SDKCall(n::kShake, {ShakeMillis(_shakeType, _intensity)});
}

void NBGNativeInterfaceAndroid::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& _functionKeys,
    std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) {
    SDKCallListener(n::kSetFunctionSwitchCallback, {JoinFunctionKeys(_functionKeys)},
                    std::move(_functionSwitchCalllback));
}

void NBGNativeInterfaceAndroid::removeMoreGameIcon() {
    SDKCall(n::kRemoveMoreGameIcon, {});
}

void NBGNativeInterfaceAndroid::SetSegment(SegmentType /*type*/) {}

std::optional<std::string> NBGNativeInterfaceAndroid::GetChannel() {
    return SDKCallText(n::kChannel, {});
}

bool NBGNativeInterfaceAndroid::isBannerAdReady() {
    return SDKCallBool(n::kIsBannerReady, {});
}

void NBGNativeInterfaceAndroid::RemoveNativeAd() {
    SDKCall(n::kRemoveNative, {});
}

bool NBGNativeInterfaceAndroid::GetConfigBool(const std::string& _key, bool _default) {
    NBGDebugger::LogDebug("GetConfigBool " + _key + ", default " + (_default ? "True" : "False"));
    return SDKCallBool(n::kConfigBool, {_key, _default});
}

void NBGNativeInterfaceAndroid::showBannerAd(NBGBannerAlign _pos) {
    SDKCall(n::kShowBanner, {_pos == NBGBannerAlign::BannerCenterTopAlign ? 1 : 2});
}

void NBGNativeInterfaceAndroid::dialogTips(const std::string& _titleStr, const std::string& /*_contentStr*/) {
    SDKCall(n::kToast, {_titleStr});
}

void NBGNativeInterfaceAndroid::SetRewardAdCallback(
    std::shared_ptr<AndroidRewardADNBGAdCallback> _rewardCallback) {
    SDKCallListener(n::kSetRewardCallback, {}, std::move(_rewardCallback));
}

void NBGNativeInterfaceAndroid::pushMsg() {
    SDKCall(n::kPushMsg, {});
}

}  // namespace sdk
