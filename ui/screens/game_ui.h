#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/weapon_type.h"
#include "ui/screens/ui_base.h"

namespace engine {
class FloatingJoystick;
class RectTransform;
struct PointerEventData;
class Text;
class Toggle;
}  // namespace engine

namespace game {
class LevelImgNum;
}

namespace ui {

// The screen that stays open while a level is played: it feeds the floating joystick into the player
// every frame, turns the first press into the start of play, keeps the weapon bar in step with the
// ammunition, counts guards or hostages toward the level's objective and opens the level's barrier when
// it is met, and keeps an arrow at the screen edge for every door switch and hostage off screen.
class GameUI : public UIBase {
  public:
    // Names shared with the templates (screen, arrows) and the levels (barrier).
    static constexpr const char* kSelectedChild = "Selected";
    static constexpr const char* kAmmoBadgeChild = "AmmoBadge";
    static constexpr const char* kAmmoNumChild = "AmmoBadge/AmmoNum";
    static constexpr const char* kArrowPointerChild = "Pointer";
    static constexpr const char* kObjectivePanelSuffix = "Target";
    static constexpr const char* kObjectiveBarrier = "ObjectiveGate";
    // The coin icon, anchored at the screen's top-right corner; cash pickups fly to it.
    static constexpr const char* kCoinIconChild = "TopBar/Coins/CoinIcon";
    static constexpr const char* kMainUI = "MainUI";
    // The top band of the screen, in canvas units, where a target still counts as off screen.
    static constexpr float kTopBand = 200.0f;

    static engine::Ref<GameUI> Instance;

    engine::Ref<engine::GameObject> MMOBtn;
    engine::Ref<engine::FloatingJoystick> Handler;
    // The joystick as drawn: a base under the press point and a knob at the drag, shown while pressed
    // and sized from the joystick's own radii. Bottom-left anchored, so positions are logical pixels.
    engine::Ref<engine::RectTransform> JoystickBase;
    engine::Ref<engine::RectTransform> JoystickKnob;
    engine::Ref<game::LevelImgNum> Level;
    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Text> GemTxt;
    engine::Ref<engine::Toggle> KnifeToggle;
    engine::Ref<engine::Toggle> GunToggle;
    engine::Ref<engine::Toggle> RifleToggle;
    engine::Ref<engine::GameObject> SwitchArrowTemp;
    engine::Ref<engine::GameObject> HostageArrowTemp;
    engine::Ref<engine::GameObject> WeaponRoot;
    engine::Ref<engine::GameObject> hostagesUI;
    engine::Ref<engine::GameObject> enemyUI;

    int EnemyNum = 0;
    std::vector<std::string> hostageList;
    // Target node → its arrow, in the order the arrows were added.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::GameObject>>> arrows;
    engine::vec2 mLastDragDir{0};

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnOpen(const ScreenArgs& param) override;
    void OnRefresh() override;

    void KillEnemy();
    void RescueHostage(const std::string& hostageCode);
    void HostageDead();
    void OnGetWeapon(game::WeaponType weaponType);
    void OnWeaponUsed(game::WeaponType weaponType);
    void AddArrow(engine::Transform& from);
    void RemoveArrow(engine::Transform& from);
    void setWeapons();
    void OnAlive() { setWeapons(); }
    // The level load's guard count, shown by the guard counter.
    void SetEnemyNum(int count);

    void onMaskBeginDrag();
    void onMaskEndDrag();
    void onWeaponToggleSelected(engine::Transform* trans, game::WeaponType weapon, bool v);
    void onMaskDrag(const engine::PointerEventData& e);

    void checkArrow();
    // The arrow of a target, or null.
    engine::GameObject* ArrowOf(const engine::Transform& target) const;
    engine::Toggle* ToggleOf(game::WeaponType weapon) const;

  private:
    void setCounter(engine::GameObject* counter, int value);
    int counterValue(engine::GameObject* counter) const;
    void openBarrier();
    bool mMissingPlayerLogged = false;
};

}  // namespace ui
