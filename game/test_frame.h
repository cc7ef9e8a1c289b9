#pragma once
#include "engine/scene/component.h"

namespace game {

// Shows the nearest whole frames per second of its first frame in the text of its own object.
class TestFrame : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
