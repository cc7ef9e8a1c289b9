#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"

#include "game/weapon_type.h"

namespace engine {
class GameObject;
}

namespace game {

// What the game core asks of the screens (UIManager, GameUI, HudManager). The ui library sits above
// the game and implements this; the game calls through it so that it links no ui code.
class UiBridge {
  public:
    virtual ~UiBridge() = default;

    // UIManager.Open(uiName, []) and UIManager.IsUIOpened(uiName).
    virtual void Open(const std::string& uiName) = 0;
    virtual bool IsUIOpened(const std::string& uiName) = 0;
    // GameUI.EnemyNum and the guard counter's text.
    virtual void SetEnemyNum(int count) = 0;
    // HudManager: ClearEnemyQuestionMarkEmojis, ClearEnemyExclamationMarkEmojis, ClearEnemyHuds,
    // RemovePlayerHud, in that order.
    virtual void ClearLevelHud() = 0;
    // HudManager.OnGameStart.
    virtual void OnGameStart() = 0;

    // What the player and the guards ask of the screens. Filled in by the screens; until then each
    // does nothing.
    // UIManager.Close(uiName, []).
    virtual void Close(const std::string& /*uiName*/) {}
    // GameUI: the screen object switched on or off (it stays open), and its named operations.
    virtual void SetGameUIActive(bool /*active*/) {}
    virtual void OnGetWeapon(WeaponType /*weapon*/) {}
    virtual void OnWeaponUsed(WeaponType /*weapon*/) {}
    virtual void RemoveArrow(engine::GameObject& /*node*/) {}
    virtual void HostageDead() {}
    virtual void KillEnemy() {}
    // HudManager: the player's bar and the guards' bars and alert marks.
    virtual void AddPlayerHud(engine::GameObject& /*player*/) {}
    virtual void RemovePlayerHud() {}
    virtual void UpdatePlayerHud(float /*fraction*/) {}
    virtual void AddEnemyHud(engine::GameObject& /*guard*/) {}
    virtual void UpdateEnemyHud(engine::GameObject& /*guard*/, float /*fraction*/) {}
    virtual void RemoveEnemyHud(engine::GameObject& /*guard*/) {}
    virtual void AddEnemyQuestionMarkEmoji(engine::GameObject& /*guard*/) {}
    virtual void RemoveQuestionMarkEmoji(engine::GameObject& /*guard*/) {}
    virtual void AddEnemyExclamationMarkEmoji(engine::GameObject& /*guard*/) {}
    virtual void RemoveExclamationMarkEmoji(engine::GameObject& /*guard*/) {}
    // BaseAnim.Play on the object's ScaleAnim0 (the win's pop of the player and the followers).
    virtual void PlayScaleAnim(engine::GameObject& /*owner*/) {}

    // What the level objects and pickups ask of the screens. Each does nothing until the screens fill
    // it in, and nothing while the screen it names is not open.
    // GameUI.RescueHostage and GameUI.OnRefresh.
    virtual void RescueHostage(const std::string& /*hostageCode*/) {}
    virtual void RefreshGameUI() {}
    // HudManager.ResetMoneyCountTime.
    virtual void ResetMoneyCountTime() {}
    // ArrowTip.CreateArrow and ArrowTip.HideArrow (the weapon guide's arrow).
    virtual void CreateArrow(const engine::vec3& /*origin*/, const engine::vec3& /*direction*/,
                             float /*length*/) {}
    virtual void HideArrow() {}
    // BaseAnim.Play on the object's PositionAnim (a door switch's press).
    virtual void PlayPositionAnim(engine::GameObject& /*owner*/) {}
    // The anchored position of the in-level screen's coin icon, read as an offset from the screen's
    // top-right corner; none while that screen is not open.
    virtual std::optional<engine::vec2> CoinIconAnchoredPosition() { return std::nullopt; }

    // The installed bridge, or null: callers then skip the call. The first miss after an installation
    // (or since start) is logged as a warning; later ones are skipped silently.
    static UiBridge* Get();
    static void Install(UiBridge* bridge);
};

}  // namespace game
