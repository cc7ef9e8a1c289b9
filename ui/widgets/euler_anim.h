#pragma once
#include "engine/core/math.h"
#include "ui/widgets/base_anim.h"

namespace ui {

// Local rotation, as angles in degrees: each selected axis becomes the curve's value times that axis of
// EulerScale. The start step applies nothing, so a delayed run leaves the rotation alone until the
// delay has passed.
class EulerAnim : public BaseAnim {
  public:
    engine::vec3 EulerScale{180, 180, 180};
    float DelayTime = 0;
    bool DoX = false, DoY = false, DoZ = false;

    void Play() override;

  protected:
    void SwitchOn() override { startEffect(); }
    void DoingEffect() override;

  private:
    void startEffect();
    float StartTime = 0;
};

}  // namespace ui
