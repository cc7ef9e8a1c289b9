/*
 * Keeps a body's settings in its own fields and passes changes on to the current PhysicsWorld
 * while the body is registered, which a slot_ of zero or more marks. This code only reads slot_.
 * Setters store first and notify second, so the world finds the new value when it looks at the
 * body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

void Rigidbody::Changed() {
    // Without a slot there is nothing to update; the fields alone hold the change.
    if (slot_ < 0) return;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->BodyChanged(*this);
}

void Rigidbody::SetMass(float m) {
    // Written as !(m > 0) so that NaN is refused along with zero and negatives; the old mass
    // stays.
    if (!(m > 0)) {
        Log::Error("Rigidbody on ", name(), ": mass must be positive, got ", m);
        return;
    }
    mass_ = m;
    Changed();
}

void Rigidbody::SetDrag(float d) {
    // A negative drag would speed the body up: -0.5 at a step of 0.02 scales velocity by 1 / 0.99.
    drag_ = d < 0 ? 0 : d;
    Changed();
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = d < 0 ? 0 : d;
    Changed();
}

void Rigidbody::SetUseGravity(bool g) {
    useGravity_ = g;
    Changed();
}

void Rigidbody::SetIsKinematic(bool k) {
    if (isKinematic_ == k) return;
    isKinematic_ = k;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
    freeze_[0] = x;
    freeze_[1] = y;
    freeze_[2] = z;
    Changed();
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    collisionDetection_ = mode;
    Changed();
}

vec3 Rigidbody::velocity() const {
    // The simulation changes the velocity without calling SetVelocity, so a registered body asks
    // the world.
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) return w->Velocity(*this);
    return velocity_;
}

void Rigidbody::SetVelocity(const vec3& v) {
    velocity_ = v;
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetVelocity(*this, v);
}

vec3 Rigidbody::angularVelocity() const {
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) return w->AngularVelocity(*this);
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const vec3& w) {
    angularVelocity_ = w;
    if (slot_ >= 0)
        if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetAngularVelocity(*this, w);
}

vec3 Rigidbody::position() const {
    return transform().position();
}
quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetPosition(const vec3& p) {
    // The object's transform is written first, then the simulated body is moved to match.
    transform().SetPosition(p);
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->Teleport(*this, &p, nullptr);
}

void Rigidbody::SetRotation(const quat& q) {
    transform().SetRotation(q);
    if (slot_ >= 0)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->Teleport(*this, nullptr, &q);
}

void Rigidbody::MovePosition(const vec3& p) {
    // Only a registered kinematic body can be moved by the next step; others jump at once. On the
    // kinematic path the transform is not written here.
    if (!isKinematic_ || slot_ < 0) {
        SetPosition(p);
        return;
    }
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->MoveKinematic(*this, &p, nullptr);
}

void Rigidbody::MoveRotation(const quat& q) {
    if (!isKinematic_ || slot_ < 0) {
        SetRotation(q);
        return;
    }
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->MoveKinematic(*this, nullptr, &q);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody::OnDisable() {
    if (slot_ < 0) return;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

}  // namespace engine
