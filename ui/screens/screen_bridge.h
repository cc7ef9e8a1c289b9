#pragma once
#include "game/ui_bridge.h"

namespace ui {

// The screens' side of game::UiBridge: the game core's calls into UIManager, GameUI and HudManager.
class ScreenBridge : public game::UiBridge {
  public:
    void Open(const std::string& uiName) override;
    bool IsUIOpened(const std::string& uiName) override;
    void SetEnemyNum(int count) override;
    void ClearLevelHud() override;
    void OnGameStart() override;
    void PlayScaleAnim(engine::GameObject& owner) override;
};

}  // namespace ui
