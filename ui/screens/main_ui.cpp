#include "ui/screens/main_ui.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/level_controller.h"
#include "ui/screens/ui_manager.h"

namespace ui {

void MainUI::CloseMain() {
    if (game::LevelController* lc = game::LevelController::Instance.get())
        lc->StartGame();
    else
        engine::Log::Error("MainUI.CloseMain: no level is loaded");
    UIManager::Instance().Close(kUiName);
}

}  // namespace ui
