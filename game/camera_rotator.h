#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// Swings its object's world Euler angles back and forth between two poses, on real time. Each angle
// blends on its own, without wrapping at 360.
class CameraRotator : public engine::Component {
  public:
    engine::vec3 FromEuler{0};
    engine::vec3 ToEuler{0};
    float Duration = 4.0f;
    bool mForward = true;
    float mStartTime = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game
