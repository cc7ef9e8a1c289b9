#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/fan_rays.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

// The physics of one engine, over Bullet. Installing registers the engine's Physics stage (sync
// transforms in, step, write dynamic poses out, collect contacts) and Contacts stage (dispatch
// OnTriggerEnter/Exit and OnCollisionEnter/Exit to both objects). Colliders and bodies register
// themselves while enabled. Main thread only.
//
// Contacts are persistent per collider pair: one enter, one exit, also when a collider is switched off
// or destroyed (the exits are sent at once). Trigger events need a body on at least one side; collision
// events need a dynamic body on at least one side. Layers filter rays and contacts at use time, so a
// layer change never re-adds anything.
class PhysicsWorld {
  public:
    // The world of `engine`, with the game's collision matrix. Keep it alive while the engine runs;
    // destroying it first is safe (colliders then detach quietly).
    static std::unique_ptr<PhysicsWorld> Install(Engine& engine);
    // The world of the current engine, or null.
    static PhysicsWorld* Current();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    vec3 gravity() const;
    void SetGravity(const vec3& g);
    const CollisionMatrix& collisionMatrix() const { return matrix_; }
    void SetCollisionMatrix(const CollisionMatrix& m) { matrix_ = m; }

    // The stages, callable directly by tests.
    void Step(float dt);
    void DispatchContacts();
    // Brings pending registrations and moved static colliders into the world; queries call it.
    void SyncTransforms();

    // Queries (see Physics).
    bool Raycast(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                 RaycastHit* hit);
    void RaycastAll(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                    std::vector<RaycastHit>& out);
    void OverlapSphere(const vec3& center, float radius, uint32_t mask, std::vector<Collider*>& out);
    // Rays of one origin and one length (see Physics::RaycastFan): one bounds query over their extent,
    // then the exact tests against its candidates only.
    void RaycastFan(const vec3& origin, std::span<const vec3> directions, float maxDistance, uint32_t mask,
                    std::span<float> distances);
    // Several sets of rays from one origin through one bounds query over all of them.
    void RaycastFans(const vec3& origin, std::span<const FanRays> fans, uint32_t mask);
    // The same closest-hit query through Bullet's own rayTest (convex-cast narrow phase), with the same
    // rules; kept to check and measure the fast path against.
    bool RaycastBulletReference(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                                RaycastHit* hit);

    // Rebuilds the bounds tree of the broadphase. Call once the colliders of a level are in place: the
    // fixed colliders then settle into the broadphase's fixed set within the next steps, and the tree is
    // rebuilt again in the step they do, so rays run on a balanced tree from the first frame of play.
    void OptimizeBroadphase();
    // Depth of the deepest of the broadphase's trees (a balanced tree of n leaves is about log2 n deep).
    int broadphaseDepth() const;

    size_t colliderCount() const;
    size_t bodyCount() const;

    // Registration, called by the components.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void ColliderChanged(Collider& c);
    void BodyChanged(Rigidbody& b);
    vec3 Velocity(const Rigidbody& b) const;
    void SetVelocity(Rigidbody& b, const vec3& v);
    vec3 AngularVelocity(const Rigidbody& b) const;
    void SetAngularVelocity(Rigidbody& b, const vec3& w);
    void Teleport(Rigidbody& b, const vec3* position, const quat* rotation);
    void MoveKinematic(Rigidbody& b, const vec3* position, const quat* rotation);

    struct Impl;

  private:
    explicit PhysicsWorld(Engine& engine);
    Engine* engine_;
    std::unique_ptr<Impl> impl_;
    CollisionMatrix matrix_;
    int physicsStage_ = 0;
    int contactsStage_ = 0;
};

}  // namespace engine
