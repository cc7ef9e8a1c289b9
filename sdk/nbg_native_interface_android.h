#pragma once
#include <memory>
#include <string>

#include "engine/core/status.h"
#include "engine/java/java_object.h"
#include "engine/java/java_value.h"
#include "sdk/nbg_native_interface.h"

namespace sdk {

class AndroidJavaProxy;

// The real bridge: every operation calls a named method of the native SDK's Java object. Every
// call is guarded: a failure (no method, a Java exception, a result of another type) writes one
// error line and yields nothing, false, 0 or absent text.
class NBGNativeInterfaceAndroid : public NBGNativeInterface {
  public:
    static constexpr const char* kVersionLabel = "bridge";

    // Starts the JVM with the SDK jar and obtains the SDK object from its static factory.
    static engine::Result<std::unique_ptr<NBGNativeInterfaceAndroid>> Create();

    // The platform's focus change, passed to the SDK, which tells its life-cycle listener.
    void ApplicationFocus(bool hasFocus);
    const engine::JavaObject& sdkObject() const { return mSDKObject; }

    void Init(Action _initCallback) override;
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
    void pushMsg() override;

  private:
    explicit NBGNativeInterfaceAndroid(engine::JavaObject sdkObject) : mSDKObject(std::move(sdkObject)) {}
    // False when the call failed (logged): no such method, or it threw.
    bool SDKCall(const char* method, const engine::JavaArgs& args);
    bool SDKCallBool(const char* method, const engine::JavaArgs& args);
    int SDKCallInt(const char* method, const engine::JavaArgs& args);
    std::optional<std::string> SDKCallText(const char* method, const engine::JavaArgs& args);
    // Hands `listener` (after `args`) to the native SDK.
    bool SDKCallListener(const char* method, engine::JavaArgs args,
                         std::shared_ptr<AndroidJavaProxy> listener);

    engine::JavaObject mSDKObject;
};

}  // namespace sdk
