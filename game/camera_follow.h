#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

// The main camera's follow behaviour. Not built yet: the cameras issue fills it in; the level load
// sets Target to the spawned player.
class CameraFollow : public engine::Component {
  public:
    static engine::Ref<CameraFollow> Instance;
    engine::Ref<engine::Transform> Target;
    void Awake() override { Instance = this; }
};

}  // namespace game
