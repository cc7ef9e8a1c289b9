#pragma once
#include "engine/scene/component.h"

namespace engine {

// Marks the static colliders of its object as obstacles of the level's nav mesh: they block walking and
// their tops are never walked on.
class NavMeshObstacle : public Component {};

}  // namespace engine
