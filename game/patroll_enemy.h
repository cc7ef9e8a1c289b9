#pragma once
#include <string>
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
    // What keeps the route as placed from being walked ("no patrol point", or an entry that names no
    // point), or empty. A patroller stops for good where its route has a gap.
    std::string RouteFault() const;

  protected:
    void toIdle() override;
    void patroll() override;

  private:
    engine::Transform* point(int index) const;
};

}  // namespace game
