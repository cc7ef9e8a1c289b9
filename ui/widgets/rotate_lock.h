#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ui {

// Holds the node at the world orientation it had when it first ran, whatever its parent does.
class RotateLock : public engine::Component {
  public:
    void Start() override;
    void Update() override;

  private:
    engine::quat rotation_{1, 0, 0, 0};
};

}  // namespace ui
