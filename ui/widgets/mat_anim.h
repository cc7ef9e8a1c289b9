#pragma once
#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/scene/component.h"

namespace ui {

// A float property of the renderer's material over a curve, on real time: once played, the property
// follows Curve at the elapsed time until the first frame past Duration.
class MatAnim : public engine::Component {
  public:
    engine::AnimationCurve Curve;
    std::string Param;
    float Duration = 0;

    void Play();
    bool isPlaying() const { return IsPlaying; }

    void Update() override;

  private:
    bool IsPlaying = false;
    float StartTime = 0;
};

}  // namespace ui
