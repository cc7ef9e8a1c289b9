#pragma once
#include "engine/scene/component.h"

namespace game {

// A volume in front of a door switch's door: the player passing it no longer needs the arrow toward
// the switch (its parent). It acts once, as it switches itself off.
class DoorTrigger : public engine::Component {
  public:
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
