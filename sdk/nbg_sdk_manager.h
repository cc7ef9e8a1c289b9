#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/i_nbg_sdk.h"
#include "sdk/nbg_singleton.h"

namespace sdk {

// The one entry through which game code reaches the native SDK, always through
// NBGSingleton<NBGSDKManager>::Instance(). Main thread only.
class NBGSDKManager : public NBGSingleton<NBGSDKManager> {
  public:
    static constexpr const char* kTypeName = "NBGSDKManager";
    // Stored-settings keys of the three counters.
    static constexpr const char* kLoginCountKey = "NBGSDK_LoginCount";
    static constexpr const char* kPassCountKey = "NBGSDK_PassCount";
    static constexpr const char* kHasPoppedReviewKey = "NBGSDK_HasPoppedReview";

    // Once per manager: a second call neither calls nor stores its action.
    void InitSDK(Action _initCallback);
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction);
    void SetRewardClickListener(Action _clickCallback);
    AppChannel GetChannel();
    void RemoveNative();
    bool IsReadyNativeAd();
    void ShowNative(const NativeAdRect& pRect, const NativeAdCamera* pCam, const std::string& pAdPos);
    void ShowBanner(NBGBannerAlign _bannerAlign);
    void HideBanner();
    void ShowInterstitialAd(NBGIVAdPositionName _adPos, Action _callback, IVADType _IvType);
    void ShowRewardAd(NBGRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                      Action _showFailedCallback, bool showSDKToast);
    bool IsReadyRewardAd();
    bool IsReadyInterstitialAd();
    void LogEvent(const std::string& _eventSort);
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value);
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02);
    void LogEvent(const std::string& _eventSort, const Dictionary& _eventDic);
    void LevelStart(const std::string& _level);
    void LevelStart(int _level);
    bool LevelEnd(const std::string& _level, StageResult _stageResult);
    bool LevelEnd(int _level, StageResult _stageResult);
    void LogRewardAdBtnShow(const std::string& _pos);
    std::string GetConfigStr(NBGParamKey _key);
    int GetConfigInt(NBGParamKey _key);
    bool GetConfigBool(NBGParamKey _key);
    void Review();
    void OpenMoreGame();
    void OpenUrlByBrowser(const std::string& _url);
    void OpenPolicyPop();
    void Toast(const std::string& text);
    void Shake(int _shakeType, float _intensity);
    void SetUserSourceListener(std::function<void(bool, std::string)> _userSourceAction);
    void SetUserSourceListener(std::function<void(bool, std::string, std::string)> _userSourceAction);
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   std::function<void(FunctionType, bool)> _functionSwitchCallback);
    void SetNBGCommonCallback(std::function<void(CommonCallbackCode, std::string)> _commonCallbackAction);
    void SetLogEnable(bool _enable);
    void Share(const std::string& shareText);
    bool showPictureCross();
    void removePictureCross();
    bool showMoreGameIcon();
    void removeMoreGameIcon();
    void RegistAPNS();
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle);
    void RemoveAllNotifications();
    void RemoveNotification(const std::string& notiId);
    bool IsDebugMode();
    void SetSegment(SegmentType type);

    bool initialised() const { return mInitialised; }
    INBGSDK* sdk() const { return mSDK.get(); }
    // The store-review rule; nothing calls it.
    bool CheckReviewPop(int pLevel);

  protected:
    void OnInstanceCreate() override;

  private:
    void LogTrackingEvent(TrackingEventType) {}
    int mLoginCount() const;
    void mLoginCount(int v);
    int mPassCount() const;
    void mPassCount(int v);
    bool mHasPoppedReview() const;
    void mHasPoppedReview(bool v);

    bool mInitialised = false;
    std::unique_ptr<INBGSDK> mSDK;
};

}  // namespace sdk
