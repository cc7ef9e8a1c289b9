#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ui {

// Keeps the node at one size whatever the scale of the screens' root canvas: its local scale is
// WorldScale divided, axis by axis, by the root's local scale.
class ScaleAdjuster : public engine::Component {
  public:
    engine::vec3 WorldScale{1};

    void Update() override;

  private:
    bool warned_ = false;
};

}  // namespace ui
