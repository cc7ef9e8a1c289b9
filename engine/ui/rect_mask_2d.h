#pragma once
#include "engine/scene/component.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

// Rectangular clipping of everything below it by a scissor rectangle (its world rectangle's bounds);
// nested clips intersect. Hits outside it do not reach the graphics below.
class RectMask2D : public Component, public IRaycastFilter {
  public:
    bool IsRaycastLocationValid(vec2 screenPoint) const override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
