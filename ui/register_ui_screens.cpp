#include "ui/register_ui_screens.h"

#include "engine/scene/component_registry.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/guide_click.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/popup_tips_panel.h"
#include "ui/screens/screen_bridge.h"
#include "ui/screens/ui_base.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/drag_listener.h"
#include "ui/widgets/drop_down_listener.h"
#include "ui/widgets/new_drop_down_item.h"
#include "ui/widgets/outline_listener.h"
#include "ui/widgets/pointer_down_listener.h"
#include "ui/widgets/pointer_up_listener.h"
#include "ui/widgets/press_hide.h"
#include "ui/widgets/slider_listener.h"
#include "ui/widgets/toggle_listener.h"
#include "ui/widgets/update_component.h"

namespace ui {

void RegisterUiScreens(engine::ComponentRegistry& r) {
    r.Register<UIBase>("UIBase").Field("Layer", &UIBase::Layer);
    r.Register<GameUI>("GameUI").Base("UIBase").Field("enemyUI", &GameUI::enemyUI);
    r.Register<MainUI>("MainUI").Base("UIBase");
    r.Register<HudManager>("HudManager");
    r.Register<GuideClick>("GuideClick");
    r.Register<PopupTipsPanel>("PopupTipsPanel")
        .Field("tipsText", &PopupTipsPanel::tipsText)
        .Method("DestroyTips", &PopupTipsPanel::DestroyTips)
        .Method("OpenAnimator", &PopupTipsPanel::OpenAnimator);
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

    static ScreenBridge bridge;
    game::UiBridge::Install(&bridge);
}

}  // namespace ui
