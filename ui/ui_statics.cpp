/*
 * Clears shared UI state in one call: the screen manager goes first, along with its root canvas,
 * before the instance refs and the animation registry are emptied.
 */
#include "ui/ui_statics.h"

#include "ui/hud/arrow_tip.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/popup_tips_panel.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/base_anim.h"

namespace ui {

void ResetStatics() {
    UIManager::SetInstance(nullptr);
    GameUI::Instance = {};
    MainUI::Instance = {};
    HudManager::Instance = {};
    ArrowTip::Instance = {};
    PopupTipsPanel::ForgetCurrent();
    BaseAnim::ForgetAll();
}

}  // namespace ui
