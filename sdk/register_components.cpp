/*
 * Enters the SDK bridge's component types in the engine's registry under text names, together with
 * the field and the handlers of the demo screen that can be bound by name. The names are plain
 * strings, so the compiler cannot notice one that differs from the name a template uses.
 */
#include "sdk/register_components.h"

#include "engine/scene/component_registry.h"
#include "sdk/entry.h"
#include "sdk/loom.h"
#include "sdk/nbg_android_cn_hide.h"
#include "sdk/nbg_load_properties_config.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/nembo_sdk_demo.h"

namespace sdk {

void RegisterComponents(engine::ComponentRegistry& registry) {
    // The name is independent of the class name: renaming the class leaves the literal, and with
    // it the templates that use it, as they were.
    registry.Register<Loom>("Loom");
    registry.Register<NBGSDKManager>("NBGSDKManager");
    registry.Register<NBGAndroidCNHide>("NBGAndroidCNHide");
    registry.Register<NBGLoadPropertiesConfig>(NBGLoadPropertiesConfig::kTypeName);
    registry.Register<Entry>(Entry::kTypeName);
    using D = NemboSDKDemo;
    // The Field and Method calls chain on what Register returns, so the list is a single
    // statement. Each entry pairs a text with a member pointer: renaming a member breaks the build
    // at the pointer, but its text must be kept in step with the templates by hand. A new handler
    // needs an entry here before a control can name it. The private callbacks have none, since
    // they are handed to the manager directly.
    registry.Register<D>(D::kTypeName)
        .Field("nativeImage", &D::nativeImage)
        .Method("OnButton_Init", &D::OnButton_Init)
        .Method("OnButton_SetLogEnable", &D::OnButton_SetLogEnable)
        .Method("OnButton_UserSource", &D::OnButton_UserSource)
        .Method("OnButton_CommonCallback", &D::OnButton_CommonCallback)
        .Method("OnButton_SetGameFocusListener", &D::OnButton_SetGameFocusListener)
        .Method("OnButton_ShowRewardAd", &D::OnButton_ShowRewardAd)
        .Method("OnButton_IsReadyRV", &D::OnButton_IsReadyRV)
        .Method("OnButton_IsReadyIV", &D::OnButton_IsReadyIV)
        .Method("OnButton_ShowBanner", &D::OnButton_ShowBanner)
        .Method("OnButton_HideBanner", &D::OnButton_HideBanner)
        .Method("OnShowNativeAd", &D::OnShowNativeAd)
        .Method("OnButton_LevelStart", &D::OnButton_LevelStart)
        .Method("OnButton_LevelSucc", &D::OnButton_LevelSucc)
        .Method("OnButton_LevelFailed", &D::OnButton_LevelFailed)
        .Method("OnButton_LevelRetry", &D::OnButton_LevelRetry)
        .Method("OnButton_LevelBack", &D::OnButton_LevelBack)
        .Method("OnButton_LogEventClick", &D::OnButton_LogEventClick)
        .Method("OnButton_GetConfigStr", &D::OnButton_GetConfigStr)
        .Method("OnButton_GetConfigBool", &D::OnButton_GetConfigBool)
        .Method("OnButton_GetChannel", &D::OnButton_GetChannel)
        .Method("OnButton_ReviewBtn", &D::OnButton_ReviewBtn)
        .Method("OnButton_OpenPrivacyUrl", &D::OnButton_OpenPrivacyUrl)
        .Method("OnButton_OpenMoreGame", &D::OnButton_OpenMoreGame)
        .Method("OnButton_OpenUserTermBtn", &D::OnButton_OpenUserTermBtn)
        .Method("OnButton_OpenLocalPush", &D::OnButton_OpenLocalPush)
        .Method("OnButton_showMoreGameIcon", &D::OnButton_showMoreGameIcon)
        .Method("OnButton_removeMoreGameIcon", &D::OnButton_removeMoreGameIcon)
        .Method("OnButton_showPictureCross", &D::OnButton_showPictureCross)
        .Method("OnButton_removePictureCross", &D::OnButton_removePictureCross);
}

}  // namespace sdk
