#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/widgets/base_anim.h"

namespace engine {
class Graphic;
}

namespace ui {

// Colour of the user-interface graphic (image or text) on its object: each selected channel becomes the
// curve's value itself. The start step snaps to the value at time 0.
class ColorAnim : public BaseAnim {
  public:
    float DelayTime = 0;
    bool DoR = false, DoG = false, DoB = false, DoA = false;

    void Play() override;

  protected:
    void SwitchOn() override { startEffect(); }
    void DoingEffect() override;
    virtual void startEffect();
    virtual void Apply(float v);
    // `c` with the selected channels replaced by `v`.
    engine::Color Mix(engine::Color c, float v) const;
    float StartTime = 0;

  private:
    engine::Ref<engine::Graphic> graphic_;
    bool warned_ = false;
};

}  // namespace ui
