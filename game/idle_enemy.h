#pragma once
#include "game/base_enemy.h"

namespace game {

// Returns to its post and turns back to the facing it had when it came to life.
class IdleEnemy : public BaseEnemy {
  public:
    void Awake() override;

    engine::vec3 mPost{0};
    engine::vec3 mPostFacing{0, 0, 1};

  protected:
    void toIdle() override;
    void idle() override;
};

}  // namespace game
