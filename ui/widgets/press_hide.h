#pragma once
#include "engine/scene/component.h"

namespace ui {

// Switches its own object off in the first frame in which a pointer goes down.
class PressHide : public engine::Component {
  public:
    void Update() override;
};

}  // namespace ui
