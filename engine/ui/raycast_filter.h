#pragma once
#include "engine/core/math.h"

namespace engine {

// A component that can veto pointer hits on its object's graphics and every graphic below it.
// Positions are logical pixels.
class IRaycastFilter {
  public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(vec2 screenPoint) const = 0;
};

}  // namespace engine
