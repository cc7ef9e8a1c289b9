/*
 * Declares what the game can ask of the native SDK as an abstract class, served by one object that
 * Instance creates and owns. Answers come back either as return values or through callback objects
 * and listeners registered beforehand. Init and the two listener setters have shared bodies; the
 * other operations must be supplied by each implementation.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nbg_enums.h"
#include "sdk/sdk_types.h"

namespace sdk {

// Forward declarations are enough here because these types appear only inside shared_ptr
// parameters. Code that creates a callback needs its full definition.
class AndroidInterADNBGAdCallback;
class AndroidBannerADNBGAdCallback;
class AndroidRewardADNBGAdCallback;
class AndroidNBGCommonCalllback;
class AndroidNBGUserSourceCalllback;
class AndroidNBGUserSourceCalllbackWithCampaignName;
class AndroidFunctionSwitchCalllback;

// The bottom of the SDK bridge: one operation per native SDK function. All operations run on the
// main thread.
class NBGNativeInterface {
  public:
    // Reaches the native side through mBridgeVersion, which the base Init sends.
    static constexpr const char* kBridgeVersion = "1.4.0";

    // Must be virtual, because the bridge is owned and deleted through a pointer to this base.
    virtual ~NBGNativeInterface() = default;

    // The process's bridge, made on first use (main thread). It makes sure the main-thread
    // dispatcher exists first. With no JVM, jar or SDK class, it logs one error and serves the
    // inert interface.
    static NBGNativeInterface& Instance();
    // Does not create the bridge, so it can be asked without starting the native set-up that
    // Instance performs.
    static bool HasInstance();

    // The reference lasts as long as the bridge, which Instance never replaces.
    const std::string& bridgeVersion() const { return mBridgeVersion; }

    virtual void LevelStart(const std::string& _levelId) = 0;
    virtual bool isInterstitialAdReady() = 0;
    virtual void showRewardAd(const std::string& _adPos, int _itemCount) = 0;
    // An empty optional is distinct from an empty text, so test the result before reading it.
    virtual std::optional<std::string> GetConfigString(const std::string& _key,
                                                       const std::string& _default) = 0;
    virtual int GetConfigInt(const std::string& _key, int _default) = 0;
    // The base Init calls this after storing its callback, so it can run before any other
    // operation.
    virtual void SetBridgeSDKVersion(const std::string& sdkVersion) = 0;
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;
    // The overloads take no pair, one pair, two pairs or a Dictionary; three or more pairs need
    // the Dictionary form.
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01) = 0;
    virtual void toast(const std::string& _content) = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge, const std::string& title,
                                    const std::string& subTitle) = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual void showInterstitialAd() = 0;
    // IVADType counts from 0 while its names count from 1, so IV3 has the value 2.
    virtual void showInterstitialAd(const std::string& _adPos, IVADType _IvType) = 0;
    virtual void openUrlBrowser(const std::string& _url) = 0;
    virtual void SetLogEnable(bool _enable) = 0;
    virtual void showRewardAd(const std::string& _adPos, int _itemCount, const Dictionary& _extraEvent) = 0;
    virtual void showVideoAd(const std::string& _adPos, int _itemCount) = 0;
    virtual void ShareTxt(const std::string& _shareTxt) = 0;
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01, const std::string& _key02,
                         const std::string& _value02) = 0;
    virtual bool isRewardAdReady() = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void openWebUrl(const std::string& _url) = 0;
    virtual void setInterstitalAdCallback(std::shared_ptr<AndroidInterADNBGAdCallback> _interCallback) = 0;
    // The base body stores the callback and then sends the bridge version. An override that does
    // not call it has to do both itself, in that order.
    virtual void Init(Action _initCallback);
    virtual void onEvent(const std::string& _eventName) = 0;
    virtual void removePictureCross() = 0;
    virtual void SetSDKCommonCallback(std::shared_ptr<AndroidNBGCommonCalllback> _commonCallback) = 0;
    virtual bool showPictureCross() = 0;
    virtual bool isVideoAdReady() = 0;
    // Takes the same callback type as setInterstitalAdCallback, so the compiler will not notice if
    // the two are swapped.
    virtual void setVideoAdCallback(std::shared_ptr<AndroidInterADNBGAdCallback> _videoCallback) = 0;
    virtual void SetBannerAdCallback(std::shared_ptr<AndroidBannerADNBGAdCallback> _bannerCallback) = 0;
    virtual void hideBannerAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void OpenUserTermURL() = 0;
    // Overloaded on the callback type alone: a bare nullptr fits both versions and does not
    // compile, so a null must be passed as a typed shared_ptr.
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidNBGUserSourceCalllbackWithCampaignName> _userSourceCallback) = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void onEvent(const std::string& _eventName, const Dictionary& _keyValues) = 0;
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidNBGUserSourceCalllback> _userSourceCallback) = 0;
    virtual bool IsDebugMode() = 0;
    virtual void loadVideoAD() = 0;
    virtual void loadInterstitialAD() = 0;
    virtual void cancelShake() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void Review() = 0;
    virtual void LogTrackingEvent(TrackingEventType _eventType) = 0;
    virtual void ShowNativeAd(const NativeAdRect& pRect, const NativeAdCamera* pCam,
                              const std::string& pAdPos) = 0;
    virtual void loadRewardAD() = 0;
    virtual void LevelEnd(const std::string& _levelId, StageResult _stageResult) = 0;
    // The base body keeps the listener in NBGSDKCallback, so an override that skips the base
    // leaves that slot unset. SetRewardClickListener works the same way.
    virtual void SetGameFocusListener(std::function<void(bool)> _gameFocusAction);
    virtual void RegistAPNS() = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void shake(int _shakeType, float _intensity) = 0;
    virtual void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& _functionKeys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void SetSegment(SegmentType type) = 0;
    // Gives text, not an AppChannel; ParseAppChannel converts it only when it matches a channel
    // name exactly.
    virtual std::optional<std::string> GetChannel() = 0;
    virtual bool isBannerAdReady() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool GetConfigBool(const std::string& _key, bool _default) = 0;
    // The alignment values are 34 and 10, so they cannot serve as indexes.
    virtual void showBannerAd(NBGBannerAlign _pos) = 0;
    virtual void dialogTips(const std::string& _titleStr, const std::string& _contentStr) = 0;
    virtual void SetRewardAdCallback(std::shared_ptr<AndroidRewardADNBGAdCallback> _rewardCallback) = 0;
    virtual void SetRewardClickListener(Action _rewardClickAction);
    virtual void pushMsg() = 0;

  protected:
    // Protected, so that only derived classes can be built.
    NBGNativeInterface() = default;

  private:
    // Held as a std::string because SetBridgeSDKVersion takes one by reference. It is private, so
    // implementations read it through bridgeVersion().
    std::string mBridgeVersion = kBridgeVersion;
};

}  // namespace sdk
