#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// Cash placed in a level: the player's touch adds its coins once, and the bundle flies to the in-level
// screen's coin counter over `Duration` seconds of real time, scaling to `TargetScale`.
class SceneCashItem : public engine::Component {
  public:
    int Num = 100;
    float Duration = 0.5f;
    engine::vec3 TargetScale{0.2f};
    bool mFlying = false;
    float mFlyStartTime = 0;
    engine::vec3 mStartPos{0};
    engine::vec3 mStartScale{1};

    void OnTriggerEnter(engine::GameObject& other) override;
    void Update() override;

  private:
    engine::vec3 goal() const;
};

}  // namespace game
