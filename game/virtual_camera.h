#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

// The follow-camera rig's virtual camera: a stand-in that only holds its follow target; CameraFollow
// moves the real camera.
class VirtualCamera : public engine::Component {
  public:
    engine::Ref<engine::Transform> Follow;
};

}  // namespace game
