/*
 * Puts the game's SDK calls behind one object and adds the little state the game needs around
 * them. Most methods pass their arguments straight to mSDK, which OnInstanceCreate makes, so that
 * step has to come before any of them. The login count, pass count and review flag are not fields
 * but values read from and written to SdkPrefs at each use. InitSDK raises the login count, a
 * successful LevelEnd raises the pass count, and CheckReviewPop uses the login count and the flag
 * to decide on the review prompt.
 */
#include "sdk/nbg_sdk_manager.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "sdk/nbg_sdk_native.h"
#include "sdk/sdk_prefs.h"
#include "sdk/static_other_config.h"

namespace sdk {

// The base class step runs first, then the operation layer is made. The manager owns it through a
// unique_ptr, and the forwarding methods use it without a null check.
void NBGSDKManager::OnInstanceCreate() {
    NBGSingleton<NBGSDKManager>::OnInstanceCreate();
    mSDK = std::make_unique<NBGSDKNative>();
}

// Reader and writer share one name and differ by their parameter: mLoginCount() reads the stored
// value, with 0 when none is stored, and mLoginCount(v) writes it. The pass count and the review
// flag work the same way.
int NBGSDKManager::mLoginCount() const {
    return SdkPrefs::GetInt(kLoginCountKey, 0);
}
void NBGSDKManager::mLoginCount(int v) {
    SdkPrefs::SetInt(kLoginCountKey, v);
}
int NBGSDKManager::mPassCount() const {
    return SdkPrefs::GetInt(kPassCountKey, 0);
}
void NBGSDKManager::mPassCount(int v) {
    SdkPrefs::SetInt(kPassCountKey, v);
}
// Only a stored 1 counts as true; a missing entry or another number reads as false.
bool NBGSDKManager::mHasPoppedReview() const {
    return SdkPrefs::GetInt(kHasPoppedReviewKey, 0) == 1;
}
void NBGSDKManager::mHasPoppedReview(bool v) {
    SdkPrefs::SetInt(kHasPoppedReviewKey, v ? 1 : 0);
}

// Takes effect once per instance. A later call returns at once, so its callback is dropped without
// being run and the login count does not grow again.
void NBGSDKManager::InitSDK(Action _initCallback) {
    if (mInitialised) return;
    mSDK->InitSDK(std::move(_initCallback));
    mInitialised = true;
    // Stored counts come back into range before they count on.
    for (const char* key : {kLoginCountKey, kPassCountKey}) {
        // A stored -3 is set to 0 here, so the login count then becomes 1 and CheckReviewPop
        // treats this start as the first login. Values of 0 and above stay as they are.
        if (const int stored = SdkPrefs::GetInt(key, 0); stored < 0) {
            engine::Log::Warning("SDK: stored ", key, " ", stored, " is below 0; 0 is used");
            SdkPrefs::SetInt(key, 0);
        }
    }
    // This must follow the range repair above, or the count would go on from a negative value.
    mLoginCount(engine::SaturatingAdd(mLoginCount(), 1));
    // The result is not used; the call has the operation layer write the channel text to the log.
    GetChannel();
}

void NBGSDKManager::SetGameFocusListener(std::function<void(bool)> a) {
    mSDK->SetGameFocusListener(std::move(a));
}
void NBGSDKManager::SetRewardClickListener(Action a) {
    mSDK->SetRewardClickListener(std::move(a));
}
AppChannel NBGSDKManager::GetChannel() {
    return mSDK->GetChannel();
}
void NBGSDKManager::RemoveNative() {
    mSDK->RemoveNativeAd();
}
bool NBGSDKManager::IsReadyNativeAd() {
    return mSDK->IsReadyNativeAd();
}
void NBGSDKManager::ShowNative(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                               const std::string& pAdPos) {
    mSDK->ShowNativeAd(pRect, pCam, pAdPos);
}
void NBGSDKManager::ShowBanner(NBGBannerAlign a) {
    mSDK->ShowBanner(a);
}
void NBGSDKManager::HideBanner() {
    mSDK->HideBanner();
}
void NBGSDKManager::ShowInterstitialAd(NBGIVAdPositionName _adPos, Action _callback, IVADType _IvType) {
    mSDK->ShowInterstitialAd(_adPos, std::move(_callback), _IvType);
}
void NBGSDKManager::ShowRewardAd(NBGRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                                 Action _showFailedCallback, bool showSDKToast) {
    // The toast choice is a separate setting of the layer below, so it is set before each reward
    // ad is shown; otherwise the ad would run with the choice of an earlier call.
    mSDK->SetShowSDKToast(showSDKToast);
    mSDK->ShowRewardAd(_adPos, std::move(_rewardCallback), std::move(_showFailedCallback));
}
bool NBGSDKManager::IsReadyRewardAd() {
    return mSDK->IsReadyRewardAd();
}
bool NBGSDKManager::IsReadyInterstitialAd() {
    return mSDK->IsReadyInterstitialAd();
}
void NBGSDKManager::LogEvent(const std::string& e) {
    mSDK->LogEvent(e);
}
void NBGSDKManager::LogEvent(const std::string& e, const std::string& k, const std::string& v) {
    mSDK->LogEvent(e, k, v);
}
void NBGSDKManager::LogEvent(const std::string& e, const std::string& k1, const std::string& v1,
                             const std::string& k2, const std::string& v2) {
    mSDK->LogEvent(e, k1, v1, k2, v2);
}
void NBGSDKManager::LogEvent(const std::string& e, const Dictionary& d) {
    mSDK->LogEvent(e, d);
}
void NBGSDKManager::LevelStart(const std::string& _level) {
    mSDK->LevelStart(_level);
}
// Converts the number and goes through the text overload, so both forms take the same path: level
// 7 is reported as "7".
void NBGSDKManager::LevelStart(int _level) {
    LevelStart(std::to_string(_level));
}
// The native report goes out first, then the pass count is updated. The result is true whatever
// the stage result was, so it tells nothing about success.
bool NBGSDKManager::LevelEnd(const std::string& _level, StageResult _stageResult) {
    mSDK->LevelEnd(_level, _stageResult);
    // Only StageSucc counts. The saturating add keeps the count from wrapping to a negative number
    // at the top of the int range.
    if (_stageResult == StageResult::StageSucc) mPassCount(engine::SaturatingAdd(mPassCount(), 1));
    return true;
}
// Must keep going through the text overload, which holds the pass counting; a direct call to mSDK
// would skip it.
bool NBGSDKManager::LevelEnd(int _level, StageResult _stageResult) {
    return LevelEnd(std::to_string(_level), _stageResult);
}
void NBGSDKManager::LogRewardAdBtnShow(const std::string& p) {
    mSDK->LogRewardAdBtnShow(p);
}
// The key travels as its name, because the layer below looks up defaults and remote values by
// text. The int and bool readers do the same.
std::string NBGSDKManager::GetConfigStr(NBGParamKey k) {
    return mSDK->GetConfigStr(NameOf(k));
}
int NBGSDKManager::GetConfigInt(NBGParamKey k) {
    return mSDK->GetConfigInt(NameOf(k));
}
bool NBGSDKManager::GetConfigBool(NBGParamKey k) {
    return mSDK->GetConfigBool(NameOf(k));
}
void NBGSDKManager::Review() {
    mSDK->Review();
}
void NBGSDKManager::OpenMoreGame() {
    mSDK->OpenMoreGame();
}
void NBGSDKManager::OpenUrlByBrowser(const std::string& u) {
    mSDK->OpenUrlByBrowser(u);
}
void NBGSDKManager::OpenPolicyPop() {
    mSDK->OpenPolicyPop();
}
void NBGSDKManager::Toast(const std::string& t) {
    mSDK->Toast(t);
}
void NBGSDKManager::Shake(int t, float i) {
    mSDK->Shake(t, i);
}
void NBGSDKManager::SetUserSourceListener(std::function<void(bool, std::string)> a) {
    mSDK->SetUserSourceListener(std::move(a));
}
void NBGSDKManager::SetUserSourceListener(std::function<void(bool, std::string, std::string)> a) {
    mSDK->SetUserSourceListener(std::move(a));
}
void NBGSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                              std::function<void(FunctionType, bool)> a) {
    mSDK->SetFunctionSwitchListener(keys, std::move(a));
}
void NBGSDKManager::SetNBGCommonCallback(std::function<void(CommonCallbackCode, std::string)> a) {
    mSDK->SetNBGCommonCallback(std::move(a));
}
// The flag in StaticOtherConfig and the native setting are written together so that both hold the
// same value.
void NBGSDKManager::SetLogEnable(bool _enable) {
    StaticOtherConfig::logEnabled = _enable;
    mSDK->SetLogEnable(_enable);
}
void NBGSDKManager::Share(const std::string& s) {
    mSDK->ShareTxt(s);
}
bool NBGSDKManager::showPictureCross() {
    return mSDK->showPictureCross();
}
void NBGSDKManager::removePictureCross() {
    mSDK->removePictureCross();
}
bool NBGSDKManager::showMoreGameIcon() {
    return mSDK->showMoreGameIcon();
}
void NBGSDKManager::removeMoreGameIcon() {
    mSDK->removeMoreGameIcon();
}
void NBGSDKManager::RegistAPNS() {
    mSDK->RegistAPNS();
}
void NBGSDKManager::RegistNotification(const std::string& notiId, const std::string& body,
                                       const std::string& fireDate, int badge, const std::string& title,
                                       const std::string& subTitle) {
    mSDK->RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void NBGSDKManager::RemoveAllNotifications() {
    mSDK->RemoveAllNotifications();
}
void NBGSDKManager::RemoveNotification(const std::string& id) {
    mSDK->RemoveNotification(id);
}
bool NBGSDKManager::IsDebugMode() {
    return mSDK->IsDebugMode();
}
void NBGSDKManager::SetSegment(SegmentType t) {
    mSDK->SetSegment(t);
}

// Asks for a review when the level matches the one set for this login: firstLoginReviewLevel at
// login 1, laterLoginReviewLevel from login 2 on. A login count of 0, as before InitSDK on a new
// install, matches neither branch. Returns true only when the prompt was requested.
bool NBGSDKManager::CheckReviewPop(int pLevel) {
    if (mHasPoppedReview()) return false;
    const int logins = mLoginCount();
    if (logins == 1 && pLevel == StaticOtherConfig::firstLoginReviewLevel) {
        engine::Log::Info("review prompt at the first login's level ", pLevel);
    } else if (logins >= 2 && pLevel == StaticOtherConfig::laterLoginReviewLevel) {
        engine::Log::Info("review prompt at a later login's level ", pLevel);
    } else {
        return false;
    }
    // The flag is stored before the prompt is requested, so later calls return false at the first
    // check, in later runs as well. It records the request, not whether the player left a review.
    mHasPoppedReview(true);
    Review();
    return true;
}

}  // namespace sdk
