#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ui {

// Moves the object's world position in a straight line to a point over a duration of real time,
// ending exactly on the point.
class LerpPosTo : public engine::Component {
  public:
    // A duration of 0 or less does nothing.
    void LerpTo(engine::vec3 point, float duration);
    bool isPlaying() const { return IsPlaying; }

    void Update() override;

  private:
    bool IsPlaying = false;
    engine::vec3 From{0};
    engine::vec3 To{0};
    float StartTime = 0;
    float Duration = 0;
};

}  // namespace ui
