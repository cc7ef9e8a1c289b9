#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// Keeps the node as large as `From` plus the offsets, from switch-on and every frame.
class ContentSizeAdjusterFrom : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> From;
    float XOffset = 0;
    float YOffset = 0;

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow();
};

}  // namespace ui
