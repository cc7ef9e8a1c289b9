#pragma once
#include "engine/core/math.h"
#include "ui/widgets/base_anim.h"

namespace ui {

// Local scale: each selected axis becomes the curve's value times that axis of ScaleScale. The start
// step snaps to the value at time 0, which holds through the delay.
class ScaleAnim0 : public BaseAnim {
  public:
    engine::vec3 ScaleScale{1, 1, 1};
    float DelayTime = 0;
    bool DoX = false, DoY = false, DoZ = false;

    void Play() override;

  protected:
    void SwitchOn() override { startEffect(); }
    void DoingEffect() override;

  private:
    void startEffect();
    void Apply(float v);
    float StartTime = 0;
};

}  // namespace ui
