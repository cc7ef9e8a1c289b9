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

}  // namespace engine
