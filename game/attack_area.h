#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// The range circle under the player: its scale shows the reach of the weapon in hand.
class AttackArea : public engine::Component {
  public:
    int Num = 60;         // segments of the drawn circle (> 0)
    float Radius = 8.0f;  // the weapon's reach, metres (> 0)
    engine::Color Red{1, 0, 0, 1};
    engine::Color Green{0, 1, 0, 1};

    void Start() override;
    // Local scale = radius x 0.2 over the parent's local scale, per axis.
    void SetRadius(float radius);
    void OnLoseEnemy();
    void OnFindEnemy();

  private:
    void setColor(const engine::Color& c);
    bool found_ = false;
};

}  // namespace game
