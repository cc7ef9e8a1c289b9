#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/horizontal_layout_group.h"

namespace ui {

// Two settings for a chooser row; it has no behaviour.
class CircleChoose : public engine::Component {
  public:
    float CenterPos = 0;
    engine::Ref<engine::HorizontalLayoutGroup> Content;
};

}  // namespace ui
