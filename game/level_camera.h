#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// A level's own camera framing. The object's world position and rotation are the wide pose the main
// screen shows the level from; `PlayOffset`, when not zero, is the playing offset from the player that
// the start-of-level move ends at. A level without one is framed by the scene camera's own poses.
class LevelCamera : public engine::Component {
  public:
    engine::vec3 PlayOffset{0};
};

}  // namespace game
