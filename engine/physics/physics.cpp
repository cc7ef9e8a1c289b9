/*
 * Forwards static scene queries to the physics world installed for the current engine. Each call
 * looks that world up anew through a shared helper that logs when there is none, and a query
 * without a world finds nothing: false, an empty vector, or each ray's maximum distance. Sets of
 * rays are checked before they reach the world: one with fewer distances than directions is logged
 * and dropped, while the rest are still answered.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
PhysicsWorld* World() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) Log::Error("Physics query with no physics world installed");
    return w;
}
}  // namespace

bool Physics::Raycast(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                      RaycastHit& hit) {
    PhysicsWorld* w = World();
    return w && w->Raycast(origin, direction, maxDistance, mask, &hit);
}

bool Physics::Raycast(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask) {
    PhysicsWorld* w = World();
    // The null hit lets the world stop at the first shape it finds instead of searching for the
    // closest.
    return w && w->Raycast(origin, direction, maxDistance, mask, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const vec3& origin, const vec3& direction, float maxDistance,
                                            uint32_t mask) {
    std::vector<RaycastHit> out;
    if (PhysicsWorld* w = World()) w->RaycastAll(origin, direction, maxDistance, mask, out);
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const vec3& center, float radius, uint32_t mask) {
    std::vector<Collider*> out;
    if (PhysicsWorld* w = World()) w->OverlapSphere(center, radius, mask, out);
    return out;
}

void Physics::RaycastFan(const vec3& origin, std::span<const vec3> directions, float maxDistance,
                         uint32_t mask, std::span<float> distances) {
    const FanRays fan{directions, maxDistance, distances};
    RaycastFans(origin, {&fan, 1}, mask);
}

void Physics::RaycastFans(const vec3& origin, std::span<const FanRays> fans, uint32_t mask) {
    const auto shortOf = [](const FanRays& f) { return f.distances.size() < f.directions.size(); };
    std::vector<FanRays> whole;  // only when some set has too few distances
    if (std::any_of(fans.begin(), fans.end(), shortOf)) {
        for (const FanRays& f : fans) {
            if (shortOf(f))
                Log::Error("Physics.RaycastFan: ", f.distances.size(), " distances for ", f.directions.size(),
                           " rays");
            else
                whole.push_back(f);
        }
        // The span now views `whole`, which has to stay alive until the function returns.
        fans = whole;
    }
    if (PhysicsWorld* w = World()) {
        w->RaycastFans(origin, fans, mask);
        return;
    }
    // Without a world every ray counts as a miss, so the caller reads no unset distances.
    for (const FanRays& f : fans)
        for (size_t i = 0; i < f.directions.size(); ++i) f.distances[i] = f.maxDistance;
}

}  // namespace engine
