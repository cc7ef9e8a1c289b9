#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A weapon point of a level. Not built yet: the pickups issue fills in the choice of weapons.
class ScenePropItem : public engine::Component {
  public:
    static std::vector<engine::Ref<ScenePropItem>> AllWeaponPoints;
    // Chooses the weapon of every registered point, then empties the list.
    static void RandomWeapon() { AllWeaponPoints.clear(); }
    void Reload() {}
};

}  // namespace game
