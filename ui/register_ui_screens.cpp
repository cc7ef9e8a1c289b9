#include "ui/register_ui_screens.h"

#include "engine/input/floating_joystick.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/hud/arrow_tip.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/guide_click.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/screen_bridge.h"
#include "ui/screens/ui_base.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/drag_listener.h"
#include "ui/widgets/outline_listener.h"
#include "ui/widgets/pointer_down_listener.h"
#include "ui/widgets/pointer_up_listener.h"
#include "ui/widgets/slider_listener.h"
#include "ui/widgets/toggle_listener.h"
#include "ui/widgets/update_component.h"

namespace ui {

void RegisterUiScreens(engine::ComponentRegistry& r) {
    r.Register<UIBase>("UIBase").Field("Layer", &UIBase::Layer);
    r.Register<GameUI>("GameUI")
        .Base("UIBase")
        .Field("MMOBtn", &GameUI::MMOBtn)
        .Field("Handler", &GameUI::Handler)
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
    r.Register<MainUI>("MainUI").Base("UIBase");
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
    r.Register<ClickListener>("ClickListener");
    r.Register<OutlineListener>("OutlineListener");
    r.Register<DragListener>("DragListener");
    r.Register<PointerDownListener>("PointerDownListener");
    r.Register<PointerUpListener>("PointerUpListener");
    r.Register<ToggleListener>("ToggleListener");
    r.Register<SliderListener>("SliderListener");
    r.Register<UpdateComponent>("UpdateComponent").Field("TimeFrame", &UpdateComponent::TimeFrame);

    static ScreenBridge bridge;
    game::UiBridge::Install(&bridge);
}

}  // namespace ui
