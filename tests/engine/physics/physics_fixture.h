#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace engine::testing {

// Writes every contact hook it receives as "TriggerEnter:other".
class ContactLog : public Component {
  public:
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
        clock_ = c.get();
        engine_ = std::make_unique<Engine>(std::move(c));
        world_ = PhysicsWorld::Install(*engine_);
        DefinePhysicsLayers();
    }
    ~PhysicsTest() override {
        world_.reset();
        engine_.reset();
    }

  public:
    // `pos` is local under a parent, else world.
    GameObject* Object(const std::string& name, const vec3& pos, int layer = PhysicsLayers::kDefault,
                       GameObject* parent = nullptr) {
        GameObject* g = CreateGameObject(name, parent ? &parent->transform() : nullptr);
        g->SetLayer(layer);
        if (parent)
            g->transform().SetLocalPosition(pos);
        else
            g->transform().SetPosition(pos);
        return g;
    }
    GameObject* Box(const std::string& name, const vec3& pos, const vec3& size,
                    int layer = PhysicsLayers::kDefault, bool trigger = false, GameObject* parent = nullptr) {
        GameObject* g = Object(name, pos, layer, parent);
        auto* b = g->AddComponent<BoxCollider>();
        b->SetSize(size);
        b->SetIsTrigger(trigger);
        return g;
    }
    GameObject* Sphere(const std::string& name, const vec3& pos, float radius,
                       int layer = PhysicsLayers::kDefault, bool trigger = false) {
        GameObject* g = Object(name, pos, layer);
        auto* s = g->AddComponent<SphereCollider>();
        s->SetRadius(radius);
        s->SetIsTrigger(trigger);
        return g;
    }
    Rigidbody* Body(GameObject* g, bool kinematic, bool gravity = false) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->SetIsKinematic(kinematic);
        rb->SetUseGravity(gravity);
        return rb;
    }
    ContactLog* Log(GameObject* g) { return g->AddComponent<ContactLog>(); }

    // One frame of exactly one physics step.
    void Frame() {
        clock_->Advance(0.02);
        engine_->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

  protected:
    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine::testing
