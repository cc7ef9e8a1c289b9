#pragma once
#include "engine/scene/component.h"

namespace game {

// The trigger volume inside a weapon point's model: the player's touch is the point's pickup.
class ScenePropGO : public engine::Component {
  public:
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
