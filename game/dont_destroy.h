#pragma once
#include "engine/scene/component.h"

namespace game {

// Marks its object to survive scene loads on its first frame.
class DontDestroy : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
