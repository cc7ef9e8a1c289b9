#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Marks the static colliders of its object as obstacles of the level's nav mesh: they block walking and
// their tops are never walked on. A carving obstacle that moves (a door leaf sliding open) rebuilds the
// active nav mesh it stands on once it has stood still for `timeToStationary` seconds of game time, so
// the mesh follows the obstacle without a rebuild on every frame of its move.
class NavMeshObstacle : public Component {
  public:
    bool carve = false;
    float timeToStationary = 0.5f;

    void Start() override;
    void LateUpdate() override;

  private:
    vec3 builtPosition_{0};
    quat builtRotation_{1, 0, 0, 0};
    vec3 lastPosition_{0};
    quat lastRotation_{1, 0, 0, 0};
    float stillFor_ = 0;
};

}  // namespace engine
