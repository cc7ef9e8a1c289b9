/*
 * Lets the game core drive the screens through the game::UiBridge interface, so that its code need
 * not know the screen classes. The bridge has no fields of its own: targets are looked up again on
 * each call, and it can outlive the screens and levels it talks to.
 */
#pragma once
#include "game/ui_bridge.h"

namespace ui {

// The screens' side of game::UiBridge: the game core's calls into UIManager, GameUI, HudManager and the
// level's ArrowTip. Calls to GameUI do nothing while it is not open.
class ScreenBridge : public game::UiBridge {
  public:
    void Open(const std::string& uiName) override;
    bool IsUIOpened(const std::string& uiName) override;
    // Logs an error when GameUI is not open, where the other GameUI calls stay silent.
    void SetEnemyNum(int count) override;
    void ClearLevelHud() override;
    void OnGameStart() override;
    void PlayScaleAnim(engine::GameObject& owner) override;
    void PlayPositionAnim(engine::GameObject& owner) override;

    void Close(const std::string& uiName) override;
    void SetGameUIActive(bool active) override;
    void OnGetWeapon(game::WeaponType weapon) override;
    void OnWeaponUsed(game::WeaponType weapon) override;
    void RemoveArrow(engine::GameObject& node) override;
    void HostageDead() override;
    void KillEnemy() override;
    void RescueHostage(const std::string& hostageCode) override;
    void RefreshGameUI() override;
    // Offset from the screen's top-right corner in the screen's local units, or empty when the
    // icon cannot be found.
    std::optional<engine::vec2> CoinIconAnchoredPosition() override;

    // From here to ResetMoneyCountTime the calls need a HudManager in the scene; without one they
    // log an error and do nothing.
    void AddPlayerHud(engine::GameObject& player) override;
    void RemovePlayerHud() override;
    void UpdatePlayerHud(float fraction) override;
    void AddEnemyHud(engine::GameObject& guard) override;
    void UpdateEnemyHud(engine::GameObject& guard, float fraction) override;
    void RemoveEnemyHud(engine::GameObject& guard) override;
    void AddEnemyQuestionMarkEmoji(engine::GameObject& guard) override;
    void RemoveQuestionMarkEmoji(engine::GameObject& guard) override;
    void AddEnemyExclamationMarkEmoji(engine::GameObject& guard) override;
    void RemoveExclamationMarkEmoji(engine::GameObject& guard) override;
    void ResetMoneyCountTime() override;

    void CreateArrow(const engine::vec3& origin, const engine::vec3& direction, float length) override;
    void HideArrow() override;
};

}  // namespace ui
