#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A coloured wall. Not built yet: the cover and camouflage issue fills it in.
class ColorChangeObj : public engine::Component {
  public:
    // The walls the player touches now, oldest first.
    static std::vector<engine::Ref<ColorChangeObj>> Atoutched;
};

}  // namespace game
