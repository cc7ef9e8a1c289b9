#pragma once
#include "engine/scene/component.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

// Stencil mask: the graphic on its object is drawn into the stencil, and every graphic below it is
// drawn only inside that shape. Hits outside its rectangle do not reach the graphics below.
// Derive to replace the hit test (IsRaycastLocationValid) or, on a graphic, the stencil comparison
// (Graphic::StencilFor).
class Mask : public Component, public IRaycastFilter {
  public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v);
    bool IsRaycastLocationValid(vec2 screenPoint) const override;
    void OnEnable() override;
    void OnDisable() override;

    bool showMaskGraphic_ = true;
};

}  // namespace engine
