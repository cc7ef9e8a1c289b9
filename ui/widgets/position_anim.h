#pragma once
#include "engine/core/math.h"
#include "ui/widgets/base_anim.h"

namespace ui {

// Position: each selected axis becomes the curve's value times that axis of PosScale plus that axis of
// Offset. With UI set it drives the anchored position of the object's rectangle (x and y only; DoZ and
// the z of Offset are ignored), else the local position. Unselected axes are never written, so an
// Offset on them cannot make the object drift. The start step snaps to the value at time 0.
class PositionAnim : public BaseAnim {
  public:
    engine::vec3 PosScale{1, 1, 1};
    bool UI = true;
    float DelayTime = 0;
    bool DoX = false, DoY = false, DoZ = false;
    engine::vec3 Offset{0, 0, 0};

    void Play() override;

  protected:
    void SwitchOn() override { Play(); }
    void DoingEffect() override;

  private:
    void startEffect();
    void Apply(float v);
    float StartTime = 0;
    bool warned_ = false;
};

}  // namespace ui
