#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class GameObject;

// One ray hit: the collider, its own object, the world point and normal, and the distance from the
// ray's origin.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    vec3 point{0};
    vec3 normal{0};
    float distance = 0;
};

}  // namespace engine
