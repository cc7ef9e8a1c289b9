/*
 * Keeps the physics world informed of a collider's life: enabling adds it, disabling or
 * destruction removes it, and shape edits are passed on while slot_ is not negative.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine {

Collider::~Collider() {
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

void Collider::SetCenter(const vec3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

// Looked up on each call, so a changed parent or body is picked up.
Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
    if (slot_ < 0) return;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

void Collider::ShapeChanged() {
    if (slot_ < 0) return;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->ColliderChanged(*this);
}

}  // namespace engine
