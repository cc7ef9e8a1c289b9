#pragma once
#include "engine/scene/component.h"

namespace game {

// A key lying in the level. Its identity is its object's name: the player who walks over it carries
// that name, and shows the carried model of the same name under its KeyPoint.
class KeyObj : public engine::Component {
  public:
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
