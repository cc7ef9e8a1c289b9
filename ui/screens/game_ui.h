#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace ui {

// The in-level screen. Not built yet: the screens issue fills in the joystick feed, weapon bar,
// counters and arrows; the level load already writes EnemyNum.
class GameUI : public UIBase {
  public:
    static engine::Ref<GameUI> Instance;

    int EnemyNum = 0;
    engine::Ref<engine::GameObject> enemyUI;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance.reset();
    }

    void KillEnemy() {}
    void RescueHostage(const std::string& /*hostageCode*/) {}
    void HostageDead() {}
    void RemoveArrow(engine::Transform* /*from*/) {}
    void setWeapons() {}
};

}  // namespace ui
