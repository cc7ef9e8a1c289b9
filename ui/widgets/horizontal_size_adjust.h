#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// Keeps the node as wide as `Target` plus `Offset`, every frame; the height is its own.
class HorizontalSizeAdjust : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> Target;
    float Offset = 0;

    void Update() override;
};

}  // namespace ui
