#include "sdk/nbg_native_interface_default.h"

namespace sdk {

void NBGNativeInterfaceDefault::LevelStart(const std::string& /*_levelId*/) {}

bool NBGNativeInterfaceDefault::isInterstitialAdReady() {
    return false;
}

void NBGNativeInterfaceDefault::showRewardAd(const std::string& /*_adPos*/, int /*_itemCount*/) {}

std::optional<std::string> NBGNativeInterfaceDefault::GetConfigString(const std::string& /*_key*/,
                                                                      const std::string& _default) {
    return _default;
}

int NBGNativeInterfaceDefault::GetConfigInt(const std::string& /*_key*/, int _default) {
    return _default;
}

void NBGNativeInterfaceDefault::SetBridgeSDKVersion(const std::string& /*sdkVersion*/) {}

void NBGNativeInterfaceDefault::SetShowSDKToast(bool /*_useSDKToast*/) {}

void NBGNativeInterfaceDefault::onEvent(const std::string& /*_eventName*/, const std::string& /*_key01*/,
                                        const std::string& /*_value01*/) {}

void NBGNativeInterfaceDefault::toast(const std::string& /*_content*/) {}

void NBGNativeInterfaceDefault::RegistNotification(const std::string& /*notiId*/, const std::string& /*body*/,
                                                   const std::string& /*fireDate*/, int /*badge*/,
                                                   const std::string& /*title*/,
                                                   const std::string& /*subTitle*/) {}

void NBGNativeInterfaceDefault::RemoveNotification(const std::string& /*notiId*/) {}

void NBGNativeInterfaceDefault::showInterstitialAd() {}

void NBGNativeInterfaceDefault::showInterstitialAd(const std::string& /*_adPos*/, IVADType /*_IvType*/) {}

void NBGNativeInterfaceDefault::openUrlBrowser(const std::string& /*_url*/) {}

void NBGNativeInterfaceDefault::SetLogEnable(bool /*_enable*/) {}

void NBGNativeInterfaceDefault::showRewardAd(const std::string& /*_adPos*/, int /*_itemCount*/,
                                             const Dictionary& /*_extraEvent*/) {}

void NBGNativeInterfaceDefault::showVideoAd(const std::string& /*_adPos*/, int /*_itemCount*/) {}

void NBGNativeInterfaceDefault::ShareTxt(const std::string& /*_shareTxt*/) {}

void NBGNativeInterfaceDefault::onEvent(const std::string& /*_eventName*/, const std::string& /*_key01*/,
                                        const std::string& /*_value01*/, const std::string& /*_key02*/,
                                        const std::string& /*_value02*/) {}

bool NBGNativeInterfaceDefault::isRewardAdReady() {
    return false;
}

void NBGNativeInterfaceDefault::OpenPolicyPop() {}

void NBGNativeInterfaceDefault::openWebUrl(const std::string& /*_url*/) {}

void NBGNativeInterfaceDefault::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADNBGAdCallback> /*_interCallback*/) {}

void NBGNativeInterfaceDefault::Init(Action _initCallback) {
    if (_initCallback) _initCallback();
}

void NBGNativeInterfaceDefault::onEvent(const std::string& /*_eventName*/) {}

void NBGNativeInterfaceDefault::removePictureCross() {}

void NBGNativeInterfaceDefault::SetSDKCommonCallback(
    std::shared_ptr<AndroidNBGCommonCalllback> /*_commonCallback*/) {}

bool NBGNativeInterfaceDefault::showPictureCross() {
    return false;
}

bool NBGNativeInterfaceDefault::isVideoAdReady() {
    return false;
}

void NBGNativeInterfaceDefault::setVideoAdCallback(
    std::shared_ptr<AndroidInterADNBGAdCallback> /*_videoCallback*/) {}

void NBGNativeInterfaceDefault::SetBannerAdCallback(
    std::shared_ptr<AndroidBannerADNBGAdCallback> /*_bannerCallback*/) {}

void NBGNativeInterfaceDefault::hideBannerAd() {}

bool NBGNativeInterfaceDefault::IsReadyNativeAd() {
    return false;
}

void NBGNativeInterfaceDefault::OpenUserTermURL() {}

void NBGNativeInterfaceDefault::SetUserSourceCallback(
    std::shared_ptr<AndroidNBGUserSourceCalllbackWithCampaignName> /*_userSourceCallback*/) {}

void NBGNativeInterfaceDefault::OpenPrivacyURL() {}

void NBGNativeInterfaceDefault::RemoveAllNotifications() {}

void NBGNativeInterfaceDefault::onEvent(const std::string& /*_eventName*/, const Dictionary& /*_keyValues*/) {
}

void NBGNativeInterfaceDefault::SetUserSourceCallback(
    std::shared_ptr<AndroidNBGUserSourceCalllback> /*_userSourceCallback*/) {}

bool NBGNativeInterfaceDefault::IsDebugMode() {
    return false;
}

void NBGNativeInterfaceDefault::loadVideoAD() {}

void NBGNativeInterfaceDefault::loadInterstitialAD() {}

void NBGNativeInterfaceDefault::cancelShake() {}

void NBGNativeInterfaceDefault::OpenMoreGame() {}

void NBGNativeInterfaceDefault::Review() {}

void NBGNativeInterfaceDefault::LogTrackingEvent(TrackingEventType /*_eventType*/) {}

void NBGNativeInterfaceDefault::ShowNativeAd(const NativeAdRect& /*pRect*/, const NativeAdCamera* /*pCam*/,
                                             const std::string& /*pAdPos*/) {}

void NBGNativeInterfaceDefault::loadRewardAD() {}

void NBGNativeInterfaceDefault::LevelEnd(const std::string& /*_levelId*/, StageResult /*_stageResult*/) {}

void NBGNativeInterfaceDefault::SetGameFocusListener(std::function<void(bool)> /*_gameFocusAction*/) {}

void NBGNativeInterfaceDefault::RegistAPNS() {}

bool NBGNativeInterfaceDefault::showMoreGameIcon() {
    return false;
}

void NBGNativeInterfaceDefault::shake(int /*_shakeType*/, float /*_intensity*/) {}

void NBGNativeInterfaceDefault::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& /*_functionKeys*/,
    std::shared_ptr<AndroidFunctionSwitchCalllback> /*_functionSwitchCalllback*/) {}

void NBGNativeInterfaceDefault::removeMoreGameIcon() {}

void NBGNativeInterfaceDefault::SetSegment(SegmentType /*type*/) {}

std::optional<std::string> NBGNativeInterfaceDefault::GetChannel() {
    return std::string();
}

bool NBGNativeInterfaceDefault::isBannerAdReady() {
    return false;
}

void NBGNativeInterfaceDefault::RemoveNativeAd() {}

bool NBGNativeInterfaceDefault::GetConfigBool(const std::string& /*_key*/, bool _default) {
    return _default;
}

void NBGNativeInterfaceDefault::showBannerAd(NBGBannerAlign /*_pos*/) {}

void NBGNativeInterfaceDefault::dialogTips(const std::string& /*_titleStr*/,
                                           const std::string& /*_contentStr*/) {}

void NBGNativeInterfaceDefault::SetRewardAdCallback(
    std::shared_ptr<AndroidRewardADNBGAdCallback> /*_rewardCallback*/) {}

void NBGNativeInterfaceDefault::SetRewardClickListener(Action /*_rewardClickAction*/) {}

void NBGNativeInterfaceDefault::pushMsg() {}

}  // namespace sdk
