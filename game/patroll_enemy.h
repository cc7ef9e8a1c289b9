#pragma once
#include <vector>

#include "game/base_enemy.h"

namespace game {

// Walks a loop of points, in order, starting again at the first after every alarm or chase.
class PatrollEnemy : public BaseEnemy {
  public:
    std::vector<engine::Ref<engine::Transform>> PatrollPoint;
    int PatrolEnemyIndex = 0;
    int mPatrolIndex = 0;

    void Awake() override;

  protected:
    void toIdle() override;
    void patroll() override;

  private:
    engine::Transform* point(int index) const;
};

}  // namespace game
