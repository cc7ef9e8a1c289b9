#pragma once
#include "engine/anim/animation_curve.h"
#include "engine/scene/component.h"

namespace ui {

// A blink on blend shape 0 of the object's renderer, repeated for as long as the object lives: after a
// random wait between DelayTimeLow and DelayTimeHigh (the scheduler's delayed calls, on real time) the
// weight follows Curve times 100 for Duration seconds of real time, then the next wait begins.
class AutoShapeAnim : public engine::Component {
  public:
    float DelayTimeLow = 1.0f;
    float DelayTimeHigh = 3.0f;
    engine::AnimationCurve Curve;
    float Duration = 0.4f;

    // One blink from now.
    void play();
    bool isPlaying() const { return IsPlaying; }

    void Start() override;
    void Update() override;

  private:
    void ScheduleNext();
    float StartTime = 0;
    bool IsPlaying = false;
};

}  // namespace ui
