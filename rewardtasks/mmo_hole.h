#pragma once
#include "engine/ui/mask.h"

namespace rewardtasks {

// The stencil mask of the guide's see-through hole. It masks like any mask, but no tap ever lands
// on it or anything beneath it: taps pass to whatever lies behind.
class MMOHole : public engine::Mask {
  public:
    static constexpr const char* kClassName = "MMOHole";

    bool IsRaycastLocationValid(engine::vec2 screenPoint) const override;
};

}  // namespace rewardtasks
