#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"

namespace engine {

struct PhysicsWorld::Impl {};

std::unique_ptr<PhysicsWorld> PhysicsWorld::Install(Engine& engine) {
    return std::unique_ptr<PhysicsWorld>(new PhysicsWorld(engine));
}
PhysicsWorld* PhysicsWorld::Current() {
    return nullptr;
}
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), impl_(std::make_unique<Impl>()) {
    matrix_ = GameCollisionMatrix();
}
PhysicsWorld::~PhysicsWorld() = default;
vec3 PhysicsWorld::gravity() const {
    return {0, -9.81f, 0};
}
void PhysicsWorld::SetGravity(const vec3&) {}
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchContacts() {}
void PhysicsWorld::SyncTransforms() {}
bool PhysicsWorld::Raycast(const vec3&, const vec3&, float, uint32_t, RaycastHit*) {
    return false;
}
void PhysicsWorld::RaycastAll(const vec3&, const vec3&, float, uint32_t, std::vector<RaycastHit>&) {}
void PhysicsWorld::OverlapSphere(const vec3&, float, uint32_t, std::vector<Collider*>&) {}
bool PhysicsWorld::RaycastBulletReference(const vec3&, const vec3&, float, uint32_t, RaycastHit*) {
    return false;
}
size_t PhysicsWorld::colliderCount() const {
    return 0;
}
size_t PhysicsWorld::bodyCount() const {
    return 0;
}
void PhysicsWorld::Add(Collider&) {}
void PhysicsWorld::Remove(Collider&) {}
void PhysicsWorld::Add(Rigidbody&) {}
void PhysicsWorld::Remove(Rigidbody&) {}
void PhysicsWorld::ColliderChanged(Collider&) {}
void PhysicsWorld::BodyChanged(Rigidbody&) {}
vec3 PhysicsWorld::Velocity(const Rigidbody&) const {
    return {};
}
void PhysicsWorld::SetVelocity(Rigidbody&, const vec3&) {}
vec3 PhysicsWorld::AngularVelocity(const Rigidbody&) const {
    return {};
}
void PhysicsWorld::SetAngularVelocity(Rigidbody&, const vec3&) {}
void PhysicsWorld::Teleport(Rigidbody&, const vec3*, const quat*) {}
void PhysicsWorld::MoveKinematic(Rigidbody&, const vec3*, const quat*) {}

}  // namespace engine
