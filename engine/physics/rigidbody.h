#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;

// A simulated body made of the solid colliders on its object and below it (down to the next body).
// Dynamic bodies are moved by the simulation, which writes their object's world pose after each step;
// kinematic bodies follow their object's transform (or MovePosition/MoveRotation) and push dynamic ones.
// Writing the transform of a dynamic body teleports it and keeps its velocity.
class Rigidbody : public Component {
  public:
    enum class CollisionDetection : uint8_t { Discrete, Continuous };

    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float m);
    // Linear damping per second: each step scales the velocity by 1 / (1 + drag × step).
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool k);
    // Rotation locks per world axis: a locked axis is turned only by code.
    bool freezeRotationX() const { return freeze_[0]; }
    bool freezeRotationY() const { return freeze_[1]; }
    bool freezeRotationZ() const { return freeze_[2]; }
    void SetFreezeRotation(bool x, bool y, bool z);
    void SetFreezeRotation(bool all) { SetFreezeRotation(all, all, all); }
    bool freezeRotation() const { return freeze_[0] && freeze_[1] && freeze_[2]; }
    // Continuous bodies are swept along each step, so fast small bodies do not pass through thin walls.
    CollisionDetection collisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetection mode);

    vec3 velocity() const;
    void SetVelocity(const vec3& v);
    vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const vec3& w);

    // The body's pose in the world (the object's pose as of the latest step or write).
    vec3 position() const;
    quat rotation() const;
    // Teleports the body and its object now; velocity is kept (the caller zeroes it if it wants).
    void SetPosition(const vec3& p);
    void SetRotation(const quat& q);
    // Kinematic bodies: reach this pose at the end of the next step, pushing what lies in the way.
    // Dynamic bodies: teleport, as SetPosition.
    void MovePosition(const vec3& p);
    void MoveRotation(const quat& q);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void Changed();
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freeze_[3] = {false, false, false};
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;
    vec3 velocity_{0};         // mirror while not registered
    vec3 angularVelocity_{0};  // mirror while not registered
    int slot_ = -1;
};

}  // namespace engine
