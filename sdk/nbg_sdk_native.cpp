/*
 * Carries out the SDK operations by handing them to the native interface, which Bridge() fetches.
 * On the way down, ad positions become names, level numbers become text, and many calls leave a
 * debug line. Result actions for ads and several listeners are put into the static slots of
 * NBGSDKCallback before the native call, so that an answer has somewhere to go. Remote parameter
 * reads first look up a built-in default in mConfigDefaults and send it along, so InitSDK, which
 * fills that list, has to run before them.
 */
#include "sdk/nbg_sdk_native.h"

#include <charconv>

#include "engine/core/log.h"
#include "sdk/android_function_switch_calllback.h"
#include "sdk/android_nbg_common_calllback.h"
#include "sdk/android_nbg_user_source_calllback.h"
#include "sdk/android_nbg_user_source_calllback_with_campaign_name.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_native_interface.h"
#include "sdk/nbg_sdk_callback.h"
#include "sdk/nbg_string_event.h"

namespace sdk {
namespace {

// Asks for the instance at each use, so this layer stores no reference to it.
NBGNativeInterface& Bridge() {
    return NBGNativeInterface::Instance();
}

// Accepts a text only if all of it is a decimal int: "12" gives 12 and "-3" gives -3, while "12a",
// "+5", " 5", an empty text and a number too big for int give 0. A result of 0 can therefore mean
// either zero or not a number.
int ParseDecimal(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, n);
    return ec == std::errc() && p == end && !text.empty() ? n : 0;
}

}  // namespace

// Appends to the list without clearing it, so a second call would hold each default twice. Lookups
// would still give the same text, as the copies are equal.
void NBGSDKNative::SetOnlineConfigInit() {
    for (const auto& entry : NBGParams::Defaults()) mConfigDefaults.push_back(entry);
}

// Gives the default as text whatever its type: HasBlock, held as the int 0, becomes "0". The loop
// does not stop at a match, so the last entry with the key wins. An unknown key, or a call before
// InitSDK, gives an empty text.
std::string NBGSDKNative::GetConfigDefaultValue(const std::string& _key) {
    std::string text;
    for (const auto& [key, value] : mConfigDefaults) {
        if (key != _key) continue;
        text = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                  : std::get<std::string>(value);
    }
    engine::Log::Info("remote parameter ", _key, " defaults to '", text, "'");
    return text;
}

// The defaults are filled in before the native start, so a callback that runs during Init can
// already read parameters.
void NBGSDKNative::InitSDK(Action _initCallback) {
    SetOnlineConfigInit();
    Bridge().Init(std::move(_initCallback));
}

// The action goes to the bridge as it is; this method fills no slot of NBGSDKCallback itself. The
// reward-click listener below works the same way.
void NBGSDKNative::SetGameFocusListener(std::function<void(bool)> a) {
    Bridge().SetGameFocusListener(std::move(a));
}
void NBGSDKNative::SetRewardClickListener(Action a) {
    Bridge().SetRewardClickListener(std::move(a));
}

// No answer from the bridge is treated as an empty text, and a text that ParseAppChannel cannot
// match gives AppChannel::None, so callers always get a valid value.
AppChannel NBGSDKNative::GetChannel() {
    std::string text = Bridge().GetChannel().value_or("");
    engine::Log::Info("native SDK channel: '", text, "'");
    // The marker is replaced by the enumeration's spelling so that the parser can match it. The
    // log line above comes earlier and so shows the text as the native side gave it.
    if (text == kAndroidRootMarker) text = "AndroidRoot";
    return ParseAppChannel(text).value_or(AppChannel::None);
}

void NBGSDKNative::RemoveNativeAd() {
    Bridge().RemoveNativeAd();
}
bool NBGSDKNative::IsReadyNativeAd() {
    return Bridge().IsReadyNativeAd();
}
void NBGSDKNative::ShowNativeAd(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                                const std::string& pAdPos) {
    Bridge().ShowNativeAd(pRect, pCam, pAdPos);
}
void NBGSDKNative::ShowBanner(NBGBannerAlign _pos) {
    Bridge().showBannerAd(_pos);
}
void NBGSDKNative::HideBanner() {
    Bridge().hideBannerAd();
}

// The slot is filled before the ad is requested, because the answer could come while the call is
// still running. There is one slot for all interstitials, so the action belongs to the ad kind and
// not to a position.
void NBGSDKNative::ShowInterstitialAd(NBGIVAdPositionName _adPos, Action _callback, IVADType _IvType) {
    NBGSDKCallback::interstitialDoneAction.Set(std::move(_callback));
    Bridge().showInterstitialAd(NameOf(_adPos), _IvType);
}

// Two slots are filled, one for the reward result and one for a failed show, and both must be set
// before the request. The position goes down as its name.
void NBGSDKNative::ShowRewardAd(NBGRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                                Action _showFailedCallback) {
    NBGSDKCallback::rewardResultAction.Set(std::move(_rewardCallback));
    NBGSDKCallback::rewardShowFailedAction.Set(std::move(_showFailedCallback));
    Bridge().showRewardAd(NameOf(_adPos), -1);
}

void NBGSDKNative::SetShowSDKToast(bool v) {
    Bridge().SetShowSDKToast(v);
}
bool NBGSDKNative::IsReadyRewardAd() {
    return Bridge().isRewardAdReady();
}
bool NBGSDKNative::IsReadyInterstitialAd() {
    return Bridge().isInterstitialAdReady();
}

void NBGSDKNative::LogEvent(const std::string& _eventSort) {
    NBGDebugger::LogDebug("LogEvent " + _eventSort);
    Bridge().onEvent(_eventSort);
}
// The debug line is written before the event is sent, here and in the other overloads, so it shows
// that a call was made, not that the event arrived.
void NBGSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key,
                            const std::string& _value) {
    NBGDebugger::LogDebug("LogEvent " + _eventSort + ", " + _key + "=" + _value);
    Bridge().onEvent(_eventSort, _key, _value);
}
void NBGSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key01,
                            const std::string& _value01, const std::string& _key02,
                            const std::string& _value02) {
    NBGDebugger::LogDebug("LogEvent " + _eventSort + ", " + _key01 + "=" + _value01 + ", " + _key02 + "=" +
                          _value02);
    Bridge().onEvent(_eventSort, _key01, _value01, _key02, _value02);
}
void NBGSDKNative::LogEvent(const std::string& _eventSort, const Dictionary& _eventDic) {
    // Only the number of pairs is logged for a dictionary, not its keys or values.
    NBGDebugger::LogDebug("LogEvent " + _eventSort + " with " + std::to_string(_eventDic.size()) + " pairs");
    Bridge().onEvent(_eventSort, _eventDic);
}

void NBGSDKNative::LevelStart(int _level) {
    NBGDebugger::LogDebug("LevelStart " + std::to_string(_level));
    Bridge().LevelStart(std::to_string(_level));
}
void NBGSDKNative::LevelStart(const std::string& _level) {
    NBGDebugger::LogDebug("LevelStart " + _level);
    Bridge().LevelStart(_level);
}
// The number becomes text because the bridge takes levels as text. The true returned by both
// overloads is fixed and does not reflect an answer from the native side.
bool NBGSDKNative::LevelEnd(int _level, StageResult _stageResult) {
    NBGDebugger::LogDebug("LevelEnd " + std::to_string(_level) + " " + NameOf(_stageResult));
    Bridge().LevelEnd(std::to_string(_level), _stageResult);
    return true;
}
bool NBGSDKNative::LevelEnd(const std::string& _level, StageResult _stageResult) {
    NBGDebugger::LogDebug("LevelEnd " + _level + " " + NameOf(_stageResult));
    Bridge().LevelEnd(_level, _stageResult);
    return true;
}

// Reported as an ordinary event with one pair, the ad position, and not through a call of its own.
void NBGSDKNative::LogRewardAdBtnShow(const std::string& _pos) {
    NBGDebugger::LogDebug("LogRewardAdBtnShow " + _pos);
    Bridge().onEvent(NBGStringEvent::ad_button_show, NBGStringEvent::ad_position, _pos);
}

// The default goes to the bridge with the key. If the bridge returns no text at all, the result is
// an empty text, not the default.
std::string NBGSDKNative::GetConfigStr(const std::string& _key) {
    const std::string def = GetConfigDefaultValue(_key);
    std::string result = Bridge().GetConfigString(_key, def).value_or("");
    NBGDebugger::LogDebug("GetConfigStr " + _key + " = " + result);
    return result;
}

int NBGSDKNative::GetConfigInt(const std::string& _key) {
    // A default that is not a plain number becomes 0: the LevelList text stops parsing at its
    // first comma, so an int read of that key sends 0 as the default.
    const int def = ParseDecimal(GetConfigDefaultValue(_key));
    const int result = Bridge().GetConfigInt(_key, def);
    NBGDebugger::LogDebug("GetConfigInt " + _key + " = " + std::to_string(result));
    return result;
}

bool NBGSDKNative::GetConfigBool(const std::string& _key) {
    // A default counts as true when it parses to a number other than 0. HasBlock's "0" gives
    // false, and a word such as "true" would give false too.
    const bool def = ParseDecimal(GetConfigDefaultValue(_key)) != 0;
    const bool result = Bridge().GetConfigBool(_key, def);
    NBGDebugger::LogDebug("GetConfigBool " + _key + " = " + (result ? "True" : "False"));
    return result;
}

void NBGSDKNative::Review() {
    NBGDebugger::LogDebug("Review");
    Bridge().Review();
}
void NBGSDKNative::OpenPrivacyURL() {
    NBGDebugger::LogDebug("OpenPrivacyURL");
    Bridge().OpenPrivacyURL();
}
void NBGSDKNative::OpenUserTermURL() {
    NBGDebugger::LogDebug("OpenUserTermURL");
    Bridge().OpenUserTermURL();
}
void NBGSDKNative::OpenMoreGame() {
    NBGDebugger::LogDebug("OpenMoreGame");
    Bridge().OpenMoreGame();
}
// Goes to NativeSdkHost instead of the bridge, and the debug line leaves the address out.
void NBGSDKNative::OpenUrlByBrowser(const std::string& _url) {
    NBGDebugger::LogDebug("OpenUrlByBrowser");
    NativeSdkHost::OpenUrl(_url);
}
void NBGSDKNative::OpenPolicyPop() {
    NBGDebugger::LogDebug("OpenPolicyPop");
    Bridge().OpenPolicyPop();
}
void NBGSDKNative::Toast(const std::string& text) {
    Bridge().toast(text);
}
void NBGSDKNative::Shake(int _shakeType, float _intensity) {
    Bridge().shake(_shakeType, _intensity);
}

// The slot is filled before the listener is registered. The two overloads use different slots and
// listener classes but the same bridge setter, so the listener made has to match the action's
// number of texts.
void NBGSDKNative::SetUserSourceListener(std::function<void(bool, std::string)> a) {
    NBGSDKCallback::userSourceAction.Set(std::move(a));
    Bridge().SetUserSourceCallback(std::make_shared<AndroidNBGUserSourceCalllback>());
}
void NBGSDKNative::SetUserSourceListener(std::function<void(bool, std::string, std::string)> a) {
    NBGSDKCallback::userSourceWithCampaignAction.Set(std::move(a));
    Bridge().SetUserSourceCallback(std::make_shared<AndroidNBGUserSourceCalllbackWithCampaignName>());
}
// The keys go only to the bridge; the slot holds one action for all of them, which learns from its
// FunctionType argument which switch is meant.
void NBGSDKNative::SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                             std::function<void(FunctionType, bool)> a) {
    NBGSDKCallback::functionSwitchAction.Set(std::move(a));
    Bridge().SetFunctionSwitchCalllback(_functionKeys, std::make_shared<AndroidFunctionSwitchCalllback>());
}
// The listener is handed over as a shared_ptr and not kept here, so its lifetime depends on the
// holders further down.
void NBGSDKNative::SetNBGCommonCallback(std::function<void(CommonCallbackCode, std::string)> a) {
    NBGSDKCallback::commonAction.Set(std::move(a));
    Bridge().SetSDKCommonCallback(std::make_shared<AndroidNBGCommonCalllback>());
}
void NBGSDKNative::SetLogEnable(bool v) {
    Bridge().SetLogEnable(v);
}
void NBGSDKNative::ShareTxt(const std::string& t) {
    Bridge().ShareTxt(t);
}
bool NBGSDKNative::showPictureCross() {
    return Bridge().showPictureCross();
}
void NBGSDKNative::removePictureCross() {
    Bridge().removePictureCross();
}
bool NBGSDKNative::showMoreGameIcon() {
    return Bridge().showMoreGameIcon();
}
void NBGSDKNative::removeMoreGameIcon() {
    Bridge().removeMoreGameIcon();
}
void NBGSDKNative::RegistAPNS() {
    Bridge().RegistAPNS();
}
void NBGSDKNative::RegistNotification(const std::string& notiId, const std::string& body,
                                      const std::string& fireDate, int badge, const std::string& title,
                                      const std::string& subTitle) {
    Bridge().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void NBGSDKNative::RemoveAllNotifications() {
    Bridge().RemoveAllNotifications();
}
void NBGSDKNative::RemoveNotification(const std::string& notiId) {
    Bridge().RemoveNotification(notiId);
}
bool NBGSDKNative::IsDebugMode() {
    return Bridge().IsDebugMode();
}
void NBGSDKNative::SetSegment(SegmentType type) {
    Bridge().SetSegment(type);
}

void NBGSDKNative::SetBridgeSDKVersion(const std::string& sdkVersion) {
    Bridge().SetBridgeSDKVersion(sdkVersion);
}
// The name is made for the debug line only; the bridge gets the enumeration value itself, unlike
// the ad positions, which are sent as names.
void NBGSDKNative::LogTrackingEvent(TrackingEventType _eventType) {
    NBGDebugger::LogDebug("LogTrackingEvent " + NameOf(_eventType));
    Bridge().LogTrackingEvent(_eventType);
}

}  // namespace sdk
