#pragma once
#include "engine/core/math.h"

namespace game {

// Coins that fall from a killed guard and fly to the player. Filled in by the pickups' own work.
class SceneMoneyDropItem {
  public:
    static void CreateDropItem(const engine::vec3& /*position*/, int /*count*/) {}
};

}  // namespace game
