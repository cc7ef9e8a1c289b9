#pragma once
#include "engine/core/math.h"

namespace engine {

class GameObject;

// Body parts are kinematic bodies that follow the animated pose; releasing hands them to the
// simulation as dynamic bodies.
class Ragdoll {
  public:
    // Every active Rigidbody strictly below `root` becomes dynamic with `velocity`. Returns how many.
    static int Release(GameObject& root, const vec3& velocity);
};

}  // namespace engine
