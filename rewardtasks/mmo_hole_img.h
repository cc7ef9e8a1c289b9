#pragma once
#include "engine/ui/image.h"

namespace rewardtasks {

// The guide's dimming overlay: inside a mask it draws everywhere except within the enclosing mask's
// shape, which leaves a hole over the focused control.
class MMOHoleImg : public engine::Image {
  public:
    static constexpr const char* kClassName = "MMOHoleImg";

    void StencilFor(int depth, engine::UiStencil& mode, uint8_t& ref) const override;
};

}  // namespace rewardtasks
