#include "engine/physics/physics.h"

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
    if (distances.size() < directions.size()) {
        Log::Error("Physics.RaycastFan: ", distances.size(), " distances for ", directions.size(), " rays");
        return;
    }
    if (PhysicsWorld* w = World()) {
        w->RaycastFan(origin, directions, maxDistance, mask, distances);
    } else {
        for (size_t i = 0; i < directions.size(); ++i) distances[i] = maxDistance;
    }
}

}  // namespace engine
