/*
 * Declares the SDK implementation that NBGSDKManager creates and drives through its mSDK pointer.
 * Its only instance data is the list of parameter defaults; result actions live in static slots
 * outside the object, so they are shared by all instances. InitSDK comes first, because the
 * GetConfig methods take their defaults from the list it fills.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "sdk/i_nbg_sdk.h"
#include "sdk/nbg_params.h"

namespace sdk {

// The operation layer: enumeration values become the names the native SDK expects, result actions
// are parked in NBGSDKCallback, listeners are made, and every call goes to the native interface.
class NBGSDKNative : public INBGSDK {
  public:
    // The native SDK's channel text that stands for AndroidRoot.
    static constexpr const char* kAndroidRootMarker = "ANDROID_ROOT";

    // Each call appends the defaults again and starts the bridge again; the guard against repeated
    // calls is in NBGSDKManager::InitSDK.
    void InitSDK(Action _initCallback) override;
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) override;
    void SetRewardClickListener(Action _rewardClickAction) override;
    AppChannel GetChannel() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                      const std::string& pAdPos) override;
    void ShowBanner(NBGBannerAlign _pos) override;
    void HideBanner() override;
    // Returns without waiting for the ad; the action is left in a static slot for the later
    // answer.
    void ShowInterstitialAd(NBGIVAdPositionName _adPos, Action _callback, IVADType _IvType) override;
    void ShowRewardAd(NBGRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                      Action _showFailedCallback) override;
    // Affects reward ads shown afterwards, so it is called before ShowRewardAd.
    void SetShowSDKToast(bool _useSDKToast) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    void LogEvent(const std::string& _eventSort) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02) override;
    void LogEvent(const std::string& _eventSort, const Dictionary& _eventDic) override;
    void LevelStart(int _level) override;
    void LevelStart(const std::string& _level) override;
    // Always true. Pass counting is not done here but in the manager, so a direct call leaves the
    // count unchanged.
    bool LevelEnd(int _level, StageResult _stageResult) override;
    bool LevelEnd(const std::string& _level, StageResult _stageResult) override;
    void LogRewardAdBtnShow(const std::string& _pos) override;
    // The three readers take the parameter's name as text and share one default lookup. An unknown
    // name is no error: its default is an empty text, 0 or false.
    std::string GetConfigStr(const std::string& _key) override;
    int GetConfigInt(const std::string& _key) override;
    bool GetConfigBool(const std::string& _key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    void OpenUrlByBrowser(const std::string& _url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& text) override;
    void Shake(int _shakeType, float _intensity) override;
    void SetUserSourceListener(std::function<void(bool, std::string)> _userSourceAction) override;
    void SetUserSourceListener(
        std::function<void(bool, std::string, std::string)> _userSourceAction) override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   std::function<void(FunctionType, bool)> _functionSwitchCallback) override;
    void SetNBGCommonCallback(std::function<void(CommonCallbackCode, std::string)> _commonCallback) override;
    void SetLogEnable(bool _enable) override;
    void ShareTxt(const std::string& _shareTxt) override;
    bool showPictureCross() override;
    void removePictureCross() override;
    bool showMoreGameIcon() override;
    void removeMoreGameIcon() override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& notiId) override;
    bool IsDebugMode() override;
    void SetSegment(SegmentType type) override;

    // This method and LogTrackingEvent are not marked override, unlike the public methods above,
    // and the manager does not forward them.
    void SetBridgeSDKVersion(const std::string& sdkVersion);
    void LogTrackingEvent(TrackingEventType _eventType);

  private:
    void SetOnlineConfigInit();
    // Also writes an info line at each lookup, so every GetConfig call leaves one in the log.
    std::string GetConfigDefaultValue(const std::string& _key);

    // A copy of NBGParams::Defaults() in the same order, empty until InitSDK. Each value is an int
    // or a text, and lookups go through the list from front to back.
    std::vector<std::pair<std::string, ParamValue>> mConfigDefaults;
};

}  // namespace sdk
