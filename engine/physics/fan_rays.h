#pragma once
#include <span>

#include "engine/core/math.h"

namespace engine {

// One set of rays for Physics::RaycastFans: directions from the shared origin, their maximum distance,
// and where each ray's distance is written (at least as many entries as directions).
struct FanRays {
    std::span<const vec3> directions;
    float maxDistance = 0;
    std::span<float> distances;
};

}  // namespace engine
