#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// The player character. Not built yet: the gameplay issue fills in its states, movement and weapons;
// the level load only sets Instance to the spawned model's controller.
class PlayerController : public engine::Component {
  public:
    static engine::Ref<PlayerController> Instance;
};

}  // namespace game
