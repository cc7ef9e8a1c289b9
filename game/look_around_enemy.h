#pragma once
#include "game/base_enemy.h"

namespace game {

// Returns to its post and sweeps its gaze between two fixed world directions.
class LookAroundEnemy : public BaseEnemy {
  public:
    float LeftAngle = -30.0f;   // gaze at one end of the sweep, degrees about the vertical from +z
    float RightAngle = 30.0f;   // gaze at the other end, degrees
    float TurnDuration = 1.0f;  // seconds from one end to the other

    void Awake() override;

    engine::vec3 mPost{0};
    bool mArrived = false;
    bool mSweepLeft = false;
    float mSweepStartTime = 0;
    engine::vec3 mSweepStartFacing{0, 0, 1};

  protected:
    void toIdle() override;
    void idle() override;
};

}  // namespace game
