/*
 * Binds the screen, HUD and widget classes to the string names by which engine::ComponentRegistry
 * knows them, along with chosen fields, methods and base names. RegisterUiScreens is the entry
 * point: it registers UIBase, then GameUI, hands the same registry to RegisterScreensAroundALevel
 * for the menu, skin and result screens, and goes on with the HUD and the input listeners. Each
 * chain starts at Register and adds to that one type. The last step gives a ScreenBridge to
 * game::UiBridge, so the types are registered before the game core gets its way to the screens.
 */
#include "ui/register_ui_screens.h"

#include "engine/input/floating_joystick.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/level_img_num.h"
#include "ui/hud/arrow_tip.h"
#include "ui/hud/diamond_bar.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/fail_ui.h"
#include "ui/screens/finish_ui.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/guide_click.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/popup_tips_panel.h"
#include "ui/screens/preview_layers.h"
#include "ui/screens/screen_bridge.h"
#include "ui/screens/setting_ui.h"
#include "ui/screens/skin_get_ui.h"
#include "ui/screens/skin_ui.h"
#include "ui/screens/ui_base.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/drag_listener.h"
#include "ui/widgets/drop_down_listener.h"
#include "ui/widgets/ip_ima.h"
#include "ui/widgets/multiple_roller.h"
#include "ui/widgets/new_drop_down_item.h"
#include "ui/widgets/outline_listener.h"
#include "ui/widgets/pointer_down_listener.h"
#include "ui/widgets/pointer_up_listener.h"
#include "ui/widgets/press_hide.h"
#include "ui/widgets/slider_listener.h"
#include "ui/widgets/toggle_listener.h"
#include "ui/widgets/update_component.h"

namespace ui {

namespace {

// The screens here name "UIBase" as their base, and UIBase is registered before this runs; the two
// widgets at the end have no base entry. The text in each Field is separate from the member
// pointer beside it: renaming a C++ member changes only the pointer, and whatever looks the field
// up by text goes on using the old string.
void RegisterScreensAroundALevel(engine::ComponentRegistry& r) {
    r.Register<MainUI>("MainUI")
        .Base("UIBase")
        .Field("Mask", &MainUI::Mask)
        .Field("SettingBtn", &MainUI::SettingBtn)
        .Field("SkinBtn", &MainUI::SkinBtn)
        .Field("GetSkinBtn", &MainUI::GetSkinBtn)
        .Field("MoneyTxt", &MainUI::MoneyTxt)
        .Field("GemTxt", &MainUI::GemTxt)
        .Field("Level", &MainUI::Level)
        .Field("WeaponIcons", &MainUI::WeaponIcons)
        .Field("LevelSps", &MainUI::LevelSps)
        .Field("AgentUpgradeBtn", &MainUI::AgentUpgradeBtn)
        .Field("AgentLevel", &MainUI::AgentLevel)
        .Field("AgentCost", &MainUI::AgentCost)
        .Field("NextUnlock", &MainUI::NextUnlock)
        .Field("NextUnlockLevel", &MainUI::NextUnlockLevel)
        .Field("noti", &MainUI::noti)
        .Field("OurGames", &MainUI::OurGames)
        .Field("VideoSprite", &MainUI::VideoSprite)
        .Field("MoneySprite", &MainUI::MoneySprite)
        .Field("LevelRate", &MainUI::LevelRate);
    r.Register<SettingUI>("SettingUI")
        .Base("UIBase")
        .Field("CloseBtn", &SettingUI::CloseBtn)
        .Field("PrivacyBtn", &SettingUI::PrivacyBtn)
        .Field("SoundToggle", &SettingUI::SoundToggle)
        .Field("VibarToggle", &SettingUI::VibarToggle);
    r.Register<SkinUI>("SkinUI")
        .Base("UIBase")
        .Field("MoneyTxt", &SkinUI::MoneyTxt)
        .Field("SkinPoint", &SkinUI::SkinPoint)
        .Field("CloseBtn", &SkinUI::CloseBtn)
        .Field("PageRightBtn", &SkinUI::PageRightBtn)
        .Field("PageLeftBtn", &SkinUI::PageLeftBtn)
        .Field("AdsBtn", &SkinUI::AdsBtn)
        .Field("BuyBtn", &SkinUI::BuyBtn)
        .Field("PageSpots", &SkinUI::PageSpots)
        .Field("RectGroup", &SkinUI::RectGroup)
        .Field("Item", &SkinUI::Item)
        .Field("GrayColor", &SkinUI::GrayColor)
        .Field("GraySp", &SkinUI::GraySp)
        .Field("ActiveSp", &SkinUI::ActiveSp);
    r.Register<SkinGetUI>("SkinGetUI")
        .Base("UIBase")
        .Field("CloseBtn", &SkinGetUI::CloseBtn)
        .Field("ConfirmBtn", &SkinGetUI::ConfirmBtn)
        .Field("Mask", &SkinGetUI::Mask)
        .Field("SkinPoint", &SkinGetUI::SkinPoint);
    // ClaimTimer and delayShowNoThanks have method entries because FailUI starts them through
    // InvokeRepeating and Invoke, which take the name as text; the strings in both places must
    // match to the letter. toAlive and onAliveAnimFinish are called directly from lambdas and need
    // no entry. seconds_, notAsked_ and restarted_ have none either, so they begin at their
    // in-class values.
    r.Register<FailUI>("FailUI")
        .Base("UIBase")
        .Field("LevelTxt", &FailUI::LevelTxt)
        .Field("LevelTxtShadow", &FailUI::LevelTxtShadow)
        .Field("MoneyTxt", &FailUI::MoneyTxt)
        .Field("GemTxt", &FailUI::GemTxt)
        .Field("AdsBtn", &FailUI::AdsBtn)
        .Field("NothanksBtn", &FailUI::NothanksBtn)
        .Field("Heart", &FailUI::Heart)
        .Field("Toast", &FailUI::Toast)
        .Method("ClaimTimer", &FailUI::ClaimTimer)
        .Method("delayShowNoThanks", &FailUI::delayShowNoThanks);
    // The three methods are the delayed steps of the win screen: Invoke runs delayDoSkinAnim 0.5 s
    // and delayShowNoThanks 2 s after opening, and NoThanksCloseUI 2 s after a payout. FailUI has
    // a delayShowNoThanks as well; each entry belongs to the chain of its own type. gemCount is
    // public but has no entry, as OnOpen works it out.
    r.Register<FinishUI>("FinishUI")
        .Base("UIBase")
        .Field("LevelTxt", &FinishUI::LevelTxt)
        .Field("LevelTxtShadow", &FinishUI::LevelTxtShadow)
        .Field("GemBtnTxt", &FinishUI::GemBtnTxt)
        .Field("AdsReward", &FinishUI::AdsReward)
        .Field("SkinUnlockProgress", &FinishUI::SkinUnlockProgress)
        .Field("SkinUnlockProgressTxt", &FinishUI::SkinUnlockProgressTxt)
        .Field("AdsBtn", &FinishUI::AdsBtn)
        .Field("NoThanksBtn", &FinishUI::NoThanksBtn)
        .Field("SkinRoot", &FinishUI::SkinRoot)
        .Field("playIcon", &FinishUI::playIcon)
        .Field("roller", &FinishUI::roller)
        .Field("diamond", &FinishUI::diamond)
        .Field("cash", &FinishUI::cash)
        .Field("mask", &FinishUI::mask)
        .Field("nativeAD", &FinishUI::nativeAD)
        .Method("delayShowNoThanks", &FinishUI::delayShowNoThanks)
        .Method("delayDoSkinAnim", &FinishUI::delayDoSkinAnim)
        .Method("NoThanksCloseUI", &FinishUI::NoThanksCloseUI);
    // FinishUI::roller points at one of these. IsRolling is a registered field that code also
    // overwrites: FinishUI sets it to true on opening from level 4 on, and to false just before it
    // plays a reward advert.
    r.Register<MultipleRoller>("MultipleRoller")
        .Field("mRctNeedle", &MultipleRoller::mRctNeedle)
        .Field("mRollArea", &MultipleRoller::mRollArea)
        .Field("m3XArea", &MultipleRoller::m3XArea)
        .Field("m2XArea", &MultipleRoller::m2XArea)
        .Field("m1_5XArea", &MultipleRoller::m1_5XArea)
        .Field("mRollSpeed", &MultipleRoller::mRollSpeed)
        .Field("IsRolling", &MultipleRoller::IsRolling);
    r.Register<IPIma>("IPIma").Field("IPOnIma", &IPIma::IPOnIma).Field("IPOffIma", &IPIma::IPOffIma);
    // This call takes no registry, so what it defines does not pass through r, yet it runs with
    // each call of RegisterUiScreens.
    preview::DefineLayers();
}

}  // namespace

void RegisterUiScreens(engine::ComponentRegistry& r) {
    // UIBase comes first so that its name is known by the time GameUI and the screens in the
    // helper give it as their base. Layer is entered once here, and the derived chains do not
    // repeat it.
    r.Register<UIBase>("UIBase").Field("Layer", &UIBase::Layer);
    r.Register<GameUI>("GameUI")
        .Base("UIBase")
        .Field("MMOBtn", &GameUI::MMOBtn)
        .Field("Handler", &GameUI::Handler)
        .Field("JoystickBase", &GameUI::JoystickBase)
        .Field("JoystickKnob", &GameUI::JoystickKnob)
        .Field("Level", &GameUI::Level)
        .Field("MoneyTxt", &GameUI::MoneyTxt)
        .Field("GemTxt", &GameUI::GemTxt)
        .Field("KnifeToggle", &GameUI::KnifeToggle)
        .Field("GunToggle", &GameUI::GunToggle)
        .Field("RifleToggle", &GameUI::RifleToggle)
        .Field("SwitchArrowTemp", &GameUI::SwitchArrowTemp)
        .Field("HostageArrowTemp", &GameUI::HostageArrowTemp)
        .Field("WeaponRoot", &GameUI::WeaponRoot)
        .Field("hostagesUI", &GameUI::hostagesUI)
        .Field("enemyUI", &GameUI::enemyUI);
    RegisterScreensAroundALevel(r);
    r.Register<HudManager>("HudManager")
        .Field("PlayerHudTemp", &HudManager::PlayerHudTemp)
        .Field("EnemyHudTemp", &HudManager::EnemyHudTemp)
        .Field("EnemyQuestionMarkEmojiTemp", &HudManager::EnemyQuestionMarkEmojiTemp)
        .Field("EnemyExclamationMarkEmojiTemp", &HudManager::EnemyExclamationMarkEmojiTemp)
        .Field("MoneyTipTemp", &HudManager::MoneyTipTemp);
    r.Register<ArrowTip>("ArrowTip")
        .Field("Arrow", &ArrowTip::Arrow)
        .Field("Cube", &ArrowTip::Cube)
        .Field("CellLength", &ArrowTip::CellLength)
        .Field("TimePerItem", &ArrowTip::TimePerItem);
    r.Register<GuideClick>("GuideClick");
    r.Register<PopupTipsPanel>("PopupTipsPanel")
        .Field("tipsText", &PopupTipsPanel::tipsText)
        .Method("DestroyTips", &PopupTipsPanel::DestroyTips)
        .Method("OpenAnimator", &PopupTipsPanel::OpenAnimator);
    // ClickListener has no field entries: its callbacks are lambdas handed over at run time
    // through AddCallBack, as FailUI and FinishUI do, so the type name is enough.
    r.Register<ClickListener>("ClickListener");
    r.Register<OutlineListener>("OutlineListener");
    r.Register<DragListener>("DragListener");
    r.Register<PointerDownListener>("PointerDownListener");
    r.Register<PointerUpListener>("PointerUpListener");
    r.Register<ToggleListener>("ToggleListener");
    r.Register<SliderListener>("SliderListener");
    r.Register<DropDownListener>("DropDownListener")
        .Field("Content", &DropDownListener::Content)
        .Field("Item", &DropDownListener::Item)
        .Field("Label", &DropDownListener::Label)
        .Method("onMaskClicked", &DropDownListener::onMaskClicked);
    r.Register<NewDropDownItem>("NewDropDownItem");
    r.Register<PressHide>("PressHide");
    r.Register<UpdateComponent>("UpdateComponent").Field("TimeFrame", &UpdateComponent::TimeFrame);

    // The bridge is a function-local static: it is built when control first gets here and lives
    // until the program ends, so the pointer given to Install stays valid after this function
    // returns. A plain local would be gone by then. A further call would install the same object.
    static ScreenBridge bridge;
    game::UiBridge::Install(&bridge);
}

}  // namespace ui
