#pragma once
#include <functional>

#include "engine/anim/animation_curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace ui {

// An object that jumps along two curves (real time), then flies straight at its target (game time)
// until it is within 100 units or has passed it, and reports its end.
class AutoFlyItem : public engine::Component {
  public:
    enum class State { None = 0, Jump = 1, Fly = 2 };
    static constexpr float kArriveDistance = 100;

    State CurState = State::None;
    engine::Ref<engine::Transform> Target;
    float Speed = 200;
    std::function<void(engine::Transform&)> OnEnd;
    engine::AnimationCurve XJumpCurve;
    engine::AnimationCurve YJumpCurve;
    float XJumpScale = 100;
    float YJumpScale = 100;
    float Duration = 1.0f;

    void StartJump();

    void Update() override;

  private:
    void Finish();
    float jumpStart_ = 0;
    engine::vec3 startPos_{0};
    float lastDistance_ = -1;
};

}  // namespace ui
