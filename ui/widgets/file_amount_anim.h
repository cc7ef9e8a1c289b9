#pragma once
#include "engine/core/ref.h"
#include "ui/widgets/base_anim.h"

namespace engine {
class Image;
}

namespace ui {

// Fill amount of the image on its object: the curve's value itself. The start step applies nothing.
class FileAmountAnim : public BaseAnim {
  public:
    float DelayTime = 0;

    void Play() override;

  protected:
    void SwitchOn() override { startEffect(); }
    void DoingEffect() override;

  private:
    void startEffect();
    float StartTime = 0;
    engine::Ref<engine::Image> image_;
    bool warned_ = false;
};

}  // namespace ui
