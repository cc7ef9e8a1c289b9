#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ui {

// Spins the object about its own axis Around at Speed degrees per second of frame time, from the start
// unless stopped.
class Rotater : public engine::Component {
  public:
    engine::vec3 Around{0, 0, 1};
    float Speed = 0;

    void Play() { IsRotating = true; }
    void Stop() { IsRotating = false; }
    bool isRotating() const { return IsRotating; }

    void Update() override;

  private:
    bool IsRotating = true;
    bool warned_ = false;
};

}  // namespace ui
