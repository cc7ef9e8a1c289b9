#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

// Marks a weapon model with the weapon record it stands for.
class WeaponItem : public engine::Component {
  public:
    std::string Id;
};

}  // namespace game
