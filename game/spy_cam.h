#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

// A security camera: while the player stands inside its cone (any range, through any wall), every
// guard is alarmed at the player's position, every frame. A view fan among its children shows the
// cone's reach on the floor, red while the player is inside.
class SpyCam : public engine::Component {
  public:
    float AreaAngle = 30.0f;  // full width of the camera's cone, degrees (0..360)
    engine::Ref<engine::Transform> ForwardSimbal;

    void Update() override;

  private:
    void showFound(bool found);
    bool found_ = false;
};

}  // namespace game
