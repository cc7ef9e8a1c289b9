/*
 * Sets the abstract boundary between the game's calls and whichever SDK implementation serves
 * them. Every operation is pure virtual, so a class must supply them all before it can be
 * instantiated. Queries answer through their return value, while listeners and advert results come
 * back through the function objects passed in.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sdk/nbg_enums.h"
#include "sdk/sdk_types.h"

namespace sdk {

// The SDK operations that NBGSDKManager forwards to. Main thread only.
class INBGSDK {
  public:
    // Virtual, so that deleting an implementation through an INBGSDK pointer runs its own
    // destructor.
    virtual ~INBGSDK() = default;
    virtual void InitSDK(Action _initCallback) = 0;
    virtual void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) = 0;
    virtual void SetRewardClickListener(Action _rewardClickAction) = 0;
    virtual AppChannel GetChannel() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    // The rectangle is a reference and must exist; the camera is a pointer, so an implementation
    // has to allow for null.
    virtual void ShowNativeAd(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                              const std::string& pAdPos) = 0;
    virtual void ShowBanner(NBGBannerAlign _pos) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialAd(NBGIVAdPositionName _adPos, Action _callback, IVADType _IvType) = 0;
    // Two separate continuations: the first carries a bool, the second takes no result and is for
    // an advert that could not be shown.
    virtual void ShowRewardAd(NBGRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                              Action _showFailedCallback) = 0;
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;
    virtual bool IsReadyRewardAd() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual void LogEvent(const std::string& _eventSort) = 0;
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key,
                          const std::string& _value) = 0;
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key01,
                          const std::string& _value01, const std::string& _key02,
                          const std::string& _value02) = 0;
    // For any number of pairs; the overloads above cover none, one and two.
    virtual void LogEvent(const std::string& _eventSort, const Dictionary& _eventDic) = 0;
    // The argument's type picks the overload: 3 comes here, while "3" goes to the string version.
    virtual void LevelStart(int _level) = 0;
    virtual void LevelStart(const std::string& _level) = 0;
    virtual bool LevelEnd(int _level, StageResult _stageResult) = 0;
    virtual bool LevelEnd(const std::string& _level, StageResult _stageResult) = 0;
    virtual void LogRewardAdBtnShow(const std::string& _pos) = 0;
    virtual std::string GetConfigStr(const std::string& _key) = 0;
    virtual int GetConfigInt(const std::string& _key) = 0;
    virtual bool GetConfigBool(const std::string& _key) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void OpenUrlByBrowser(const std::string& _url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual void Shake(int _shakeType, float _intensity) = 0;
    virtual void SetUserSourceListener(std::function<void(bool, std::string)> _userSourceAction) = 0;
    // Told apart from the overload above by what the callback accepts: a lambda taking a bool and
    // one string selects that one, a bool and two strings this one. A bare nullptr fits both and
    // does not compile.
    virtual void SetUserSourceListener(
        std::function<void(bool, std::string, std::string)> _userSourceAction) = 0;
    // One callback serves all the requested keys; its first argument tells which of them the bool
    // belongs to.
    virtual void SetFunctionSwitchListener(
        const std::vector<FunctionType>& _functionKeys,
        std::function<void(FunctionType, bool)> _functionSwitchCallback) = 0;
    virtual void SetNBGCommonCallback(
        std::function<void(CommonCallbackCode, std::string)> _commonCallback) = 0;
    virtual void SetLogEnable(bool _enable) = 0;
    virtual void ShareTxt(const std::string& _shareTxt) = 0;
    virtual bool showPictureCross() = 0;
    virtual void removePictureCross() = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void RegistAPNS() = 0;
    // Mind the order: the body comes before the title, and five of the six parameters are strings,
    // so swapped arguments still compile.
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge, const std::string& title,
                                    const std::string& subTitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual bool IsDebugMode() = 0;
    virtual void SetSegment(SegmentType type) = 0;
};

}  // namespace sdk
