#pragma once
#include "sdk/nbg_native_interface.h"

namespace sdk {

// The inert native interface: every operation answers at once and nothing reaches a native SDK.
// Init runs its action at once; the text, integer and flag parameters answer their default; the
// channel is a text that names none.
class NBGNativeInterfaceDefault : public NBGNativeInterface {
  public:
    void LevelStart(const std::string& _levelId) override;
    bool isInterstitialAdReady() override;
    void showRewardAd(const std::string& _adPos, int _itemCount) override;
    std::optional<std::string> GetConfigString(const std::string& _key, const std::string& _default) override;
    int GetConfigInt(const std::string& _key, int _default) override;
    void SetBridgeSDKVersion(const std::string& sdkVersion) override;
    void SetShowSDKToast(bool _useSDKToast) override;
    void onEvent(const std::string& _eventName, const std::string& _key01,
                 const std::string& _value01) override;
    void toast(const std::string& _content) override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void RemoveNotification(const std::string& notiId) override;
    void showInterstitialAd() override;
    void showInterstitialAd(const std::string& _adPos, IVADType _IvType) override;
    void openUrlBrowser(const std::string& _url) override;
    void SetLogEnable(bool _enable) override;
    void showRewardAd(const std::string& _adPos, int _itemCount, const Dictionary& _extraEvent) override;
    void showVideoAd(const std::string& _adPos, int _itemCount) override;
    void ShareTxt(const std::string& _shareTxt) override;
    void onEvent(const std::string& _eventName, const std::string& _key01, const std::string& _value01,
                 const std::string& _key02, const std::string& _value02) override;
    bool isRewardAdReady() override;
    void OpenPolicyPop() override;
    void openWebUrl(const std::string& _url) override;
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADNBGAdCallback> _interCallback) override;
    void Init(Action _initCallback) override;
    void onEvent(const std::string& _eventName) override;
    void removePictureCross() override;
    void SetSDKCommonCallback(std::shared_ptr<AndroidNBGCommonCalllback> _commonCallback) override;
    bool showPictureCross() override;
    bool isVideoAdReady() override;
    void setVideoAdCallback(std::shared_ptr<AndroidInterADNBGAdCallback> _videoCallback) override;
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADNBGAdCallback> _bannerCallback) override;
    void hideBannerAd() override;
    bool IsReadyNativeAd() override;
    void OpenUserTermURL() override;
    void SetUserSourceCallback(
        std::shared_ptr<AndroidNBGUserSourceCalllbackWithCampaignName> _userSourceCallback) override;
    void OpenPrivacyURL() override;
    void RemoveAllNotifications() override;
    void onEvent(const std::string& _eventName, const Dictionary& _keyValues) override;
    void SetUserSourceCallback(std::shared_ptr<AndroidNBGUserSourceCalllback> _userSourceCallback) override;
    bool IsDebugMode() override;
    void loadVideoAD() override;
    void loadInterstitialAD() override;
    void cancelShake() override;
    void OpenMoreGame() override;
    void Review() override;
    void LogTrackingEvent(TrackingEventType _eventType) override;
    void ShowNativeAd(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                      const std::string& pAdPos) override;
    void loadRewardAD() override;
    void LevelEnd(const std::string& _levelId, StageResult _stageResult) override;
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) override;
    void RegistAPNS() override;
    bool showMoreGameIcon() override;
    void shake(int _shakeType, float _intensity) override;
    void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& _functionKeys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) override;
    void removeMoreGameIcon() override;
    void SetSegment(SegmentType type) override;
    std::optional<std::string> GetChannel() override;
    bool isBannerAdReady() override;
    void RemoveNativeAd() override;
    bool GetConfigBool(const std::string& _key, bool _default) override;
    void showBannerAd(NBGBannerAlign _pos) override;
    void dialogTips(const std::string& _titleStr, const std::string& _contentStr) override;
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADNBGAdCallback> _rewardCallback) override;
    void SetRewardClickListener(Action _rewardClickAction) override;
    void pushMsg() override;
};

}  // namespace sdk
