#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/fan_rays.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

// Scene queries on the current engine's physics world. All of them ignore trigger volumes, filter by
// the collider's object layer against `mask`, and never report a shape that contains the ray's origin.
// A zero direction or a negative distance finds nothing. Main thread only.
class Physics {
  public:
    // The closest hit within maxDistance.
    static bool Raycast(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                        RaycastHit& hit);
    // Whether anything is hit (stops at the first hit found, not necessarily the closest).
    static bool Raycast(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask);
    // Every hit, closest first, one per collider.
    static std::vector<RaycastHit> RaycastAll(const vec3& origin, const vec3& direction, float maxDistance,
                                              uint32_t mask);
    // The solid colliders that overlap the sphere. Valid until objects change; do not keep the pointers.
    static std::vector<Collider*> OverlapSphere(const vec3& center, float radius, uint32_t mask);
    // Many rays from one origin with one maximum distance, such as a view fan: distances[i] is the
    // distance to the closest hit of directions[i], or maxDistance where it hits nothing (a zero
    // direction hits nothing). The answers are those of Raycast ray by ray; the world is searched once
    // for all of them. `distances` holds at least as many entries as `directions`.
    static void RaycastFan(const vec3& origin, std::span<const vec3> directions, float maxDistance,
                           uint32_t mask, std::span<float> distances);
    // Several such sets from one origin, each with its own maximum distance, answered as RaycastFan
    // answers each one; the world is searched once for all of them. A set with too few distances is
    // logged and left unwritten.
    static void RaycastFans(const vec3& origin, std::span<const FanRays> fans, uint32_t mask);
};

}  // namespace engine
