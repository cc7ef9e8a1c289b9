#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "sdk/nbg_enums.h"

namespace sdk {

// A screen for trying the SDK bridge outside the game: each button method exercises one manager
// operation and writes what comes back to the log as information lines, whatever the SDK log switch
// says. The buttons are bound by name to the controls of the scene that holds it. Answers that come
// on the native SDK's thread only write lines, and no answer touches the component, so a late one
// after the screen is gone is harmless.
class NemboSDKDemo : public engine::Component {
  public:
    static constexpr const char* kTypeName = "NemboSDKDemo";
    static constexpr const char* kLinePrefix = "[SDK demo] ";

    // Where the demo shows a native advert.
    engine::Ref<engine::Image> nativeImage;

    // The SDK start-up, then the function-switch listener.
    void Start() override;

    void OnButton_Init();
    void OnButton_SetLogEnable();
    void OnButton_UserSource();
    void OnButton_CommonCallback();
    void OnButton_SetGameFocusListener();
    void OnButton_ShowRewardAd();
    void OnButton_IsReadyRV();
    void OnButton_IsReadyIV();
    void OnButton_ShowBanner();
    void OnButton_HideBanner();
    void OnShowNativeAd();
    void OnButton_LevelStart();
    void OnButton_LevelSucc();
    void OnButton_LevelFailed();
    void OnButton_LevelRetry();
    void OnButton_LevelBack();
    void OnButton_LogEventClick();
    void OnButton_GetConfigStr();
    void OnButton_GetConfigBool();
    void OnButton_GetChannel();
    void OnButton_ReviewBtn();
    void OnButton_OpenPrivacyUrl();
    void OnButton_OpenMoreGame();
    void OnButton_OpenUserTermBtn();
    void OnButton_OpenLocalPush();
    void OnButton_showMoreGameIcon();
    void OnButton_removeMoreGameIcon();
    void OnButton_showPictureCross();
    void OnButton_removePictureCross();

  private:
    void SDKStartUp();
    static void initCallback();
    static void ClickRewardCallback();
    static void OnFunsSwitchCallback(FunctionType _type, bool result);
    static void RewardResult(bool pSucceed);
    static void RvShowFailed();
    static void PauseGame();
    static void ResumeGame();
    static void IVCallback();
    static void IV2Callback();
};

}  // namespace sdk
