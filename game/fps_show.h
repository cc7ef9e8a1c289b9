#pragma once
#include "engine/scene/component.h"

namespace game {

// Shows the whole frames per second of the current frame in the text of its own object, at its
// first frame and then every 3 s of game time.
class FPSShow : public engine::Component {
  public:
    static constexpr float kPeriod = 3.0f;
    void Start() override { setFps(); }
    // Called by name.
    void setFps();
};

}  // namespace game
