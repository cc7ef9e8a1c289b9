#pragma once
#include "engine/scene/component.h"

namespace game {

// Sorts its own object's canvas at a fixed offset above a given order.
class RenderSorting : public engine::Component {
  public:
    int Depth = 0;
    // The canvas of its own object (added when there is none) overrides its parents' sorting at
    // mainSorting + Depth.
    void SetDepth(int mainSorting);
};

}  // namespace game
