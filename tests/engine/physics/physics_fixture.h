/*
 * Sets up an engine with a physics world and a hand-driven clock, and offers helpers that build
 * objects, colliders and bodies in one call. A test creates its scene, attaches logs, then calls
 * Frame, which advances the clock and lets the engine run a step; contact hooks arrive in
 * ContactLog as strings to compare. The layer numbers tie the scenes to the collision matrix and
 * the ray masks.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace engine::testing {

// A layer table like a stealth game's, for scenes of the physics tests: the engine knows only its own
// layers, so these numbers mean something only through the masks and the matrix below.
struct TestLayers : PhysicsLayers {
    // Layer numbers are bit positions in a 32-bit mask and rows of the matrix loop below, so they
    // must be distinct and stay under 32.
    static constexpr int kPlayer = 8;
    static constexpr int kHiddenPlayer = 9;
    static constexpr int kEnemy = 10;
    static constexpr int kHostage = 11;
    static constexpr int kSeeThrough = 12;
    static constexpr int kAimThrough = 13;
    static constexpr int kWall = 14;
    static constexpr int kLowWall = 15;
    static constexpr int kBullet = 16;
    static constexpr int kRagdoll = 17;
    static constexpr int kTrigger = 18;
    static constexpr int kPickup = 19;
    // Every layer but the player and the see-through ones; every layer but the hidden player.
    static constexpr uint32_t kGuardSightMask =
        kAll & ~(LayerBit(kPlayer) | LayerBit(kEnemy) | LayerBit(kHostage) | LayerBit(kSeeThrough));
    // Hits kPlayer but not kHiddenPlayer, so moving the player between the two layers hides it
    // from such a ray.
    static constexpr uint32_t kViewFanMask = kAll & ~LayerBit(kHiddenPlayer);

    // Bullets meet only guards and solid geometry; ragdoll parts only solid geometry; UI nothing.
    static CollisionMatrix Matrix() {
        CollisionMatrix m;
        const int solid[] = {kDefault, kEnemy, kSeeThrough, kAimThrough, kWall, kLowWall};
        const int geometry[] = {kDefault, kSeeThrough, kAimThrough, kWall, kLowWall};
        // Clearing comes first and the lists below switch single pairs back on; in the other order
        // the loop would wipe them. Bullet against wall goes off, then on, while bullet against
        // ragdoll stays off. Pairs of other layers keep the matrix's default.
        for (int other = 0; other < 32; ++other) {
            m.Set(kBullet, other, false);
            m.Set(kRagdoll, other, false);
            m.Set(kUI, other, false);
        }
        for (int s : solid) m.Set(kBullet, s, true);
        for (int g : geometry) m.Set(kRagdoll, g, true);
        return m;
    }
};

// Writes every contact hook it receives as "TriggerEnter:other".
class ContactLog : public Component {
  public:
    // In order of arrival. Names are copied into the strings, so an entry stays valid after the
    // other object is destroyed.
    std::vector<std::string> events;
    void OnTriggerEnter(GameObject& o) override { events.push_back("TriggerEnter:" + o.name()); }
    void OnTriggerExit(GameObject& o) override { events.push_back("TriggerExit:" + o.name()); }
    void OnCollisionEnter(GameObject& o) override { events.push_back("CollisionEnter:" + o.name()); }
    void OnCollisionExit(GameObject& o) override { events.push_back("CollisionExit:" + o.name()); }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        auto c = std::make_unique<ManualClock>();
        // Taken before the move below, which leaves c empty. It is the only handle the tests have
        // for advancing time.
        clock_ = c.get();
        engine_ = std::make_unique<Engine>(std::move(c));
        world_ = PhysicsWorld::Install(*engine_);
        world_->SetCollisionMatrix(TestLayers::Matrix());
    }
    // The world was installed on the engine, so it goes first. A test may already have reset it; a
    // second reset does nothing.
    ~PhysicsTest() override {
        world_.reset();
        engine_.reset();
    }

  public:
    // `pos` is local under a parent, else world.
    GameObject* Object(const std::string& name, const vec3& pos, int layer = TestLayers::kDefault,
                       GameObject* parent = nullptr) {
        GameObject* g = CreateGameObject(name, parent ? &parent->transform() : nullptr);
        // Layer and position are set here, before the callers add a collider, so a shape starts
        // out on its final layer and place.
        g->SetLayer(layer);
        if (parent)
            g->transform().SetLocalPosition(pos);
        else
            g->transform().SetPosition(pos);
        return g;
    }
    GameObject* Box(const std::string& name, const vec3& pos, const vec3& size,
                    int layer = TestLayers::kDefault, bool trigger = false, GameObject* parent = nullptr) {
        GameObject* g = Object(name, pos, layer, parent);
        auto* b = g->AddComponent<BoxCollider>();
        // Full edge lengths: a box of size 1 at x = 3 has its near face at 2.5.
        b->SetSize(size);
        b->SetIsTrigger(trigger);
        return g;
    }
    GameObject* Sphere(const std::string& name, const vec3& pos, float radius,
                       int layer = TestLayers::kDefault, bool trigger = false) {
        GameObject* g = Object(name, pos, layer);
        auto* s = g->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        s->SetIsTrigger(trigger);
        return g;
    }
    // Gravity is off unless asked for, so a body keeps the velocity a test gives it and positions
    // can be worked out by hand.
    Rigidbody* Body(GameObject* g, bool kinematic, bool gravity = false) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetIsKinematic(kinematic);
        rb->SetUseGravity(gravity);
        return rb;
    }
    ContactLog* Log(GameObject* g) { return g->AddComponent<ContactLog>(); }

    // One frame of exactly one physics step.
    void Frame() {
        // The clock must move before the engine's frame, which takes its elapsed time from it. A
        // speed of 50 m/s thus means 1 m per frame.
        clock_->Advance(0.02);
        engine_->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

  protected:
    ManualClock* clock_ = nullptr;
    // Declared before world_, so that even plain member destruction, which runs in reverse, ends
    // the world first.
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine::testing
