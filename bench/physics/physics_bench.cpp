#include <random>

#include <benchmark/benchmark.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using L = PhysicsLayers;

// A 24 x 40 m level: floor, outer walls, inner wall boxes, guards (capsules), covers (triggers) and
// pickups, `count` colliders in all.
struct Level {
    explicit Level(int count)
        : engine(std::make_unique<ManualClock>()), world(PhysicsWorld::Install(engine)) {
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> x(-11, 11), z(-19, 19), len(1, 6), yaw(0, 360);
        auto box = [&](const vec3& p, const vec3& s, int layer, bool trigger = false) {
            GameObject* g = CreateGameObject("box");
            g->SetLayer(layer);
            g->transform().SetPosition(p);
            auto* b = g->AddComponent<BoxCollider>();
            b->SetSize(s);
            b->SetIsTrigger(trigger);
            return g;
        };
        box({0, -0.5f, 0}, {24, 1, 40}, L::kDefault);
        box({-12, 1, 0}, {0.4f, 2, 40}, L::kWall);
        box({12, 1, 0}, {0.4f, 2, 40}, L::kWall);
        box({0, 1, -20}, {24, 2, 0.4f}, L::kWall);
        box({0, 1, 20}, {24, 2, 0.4f}, L::kWall);
        int made = 5;
        for (; made < count * 6 / 10; ++made) {
            GameObject* w =
                box({x(rng), 1, z(rng)}, {len(rng), 2, 0.4f}, made % 5 ? L::kWall : L::kSeeThrough);
            w->transform().SetRotation(math::Euler({0, yaw(rng), 0}));
        }
        for (; made < count * 8 / 10; ++made) {
            GameObject* g = CreateGameObject("guard");
            g->SetLayer(L::kEnemy);
            g->transform().SetPosition({x(rng), 0, z(rng)});
            g->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* c = g->AddComponent<CapsuleCollider>();
            c->SetCenter({0, 1, 0});
            c->SetRadius(0.4f);
            guards.push_back(g);
        }
        for (; made < count * 9 / 10; ++made) box({x(rng), 0.5f, z(rng)}, {1.5f, 1, 1.5f}, L::kTrigger, true);
        for (; made < count; ++made) {
            GameObject* g = CreateGameObject("coin");
            g->SetLayer(L::kPickup);
            g->transform().SetPosition({x(rng), 0.3f, z(rng)});
            g->AddComponent<SphereCollider>()->SetRadius(0.3f);
        }
        world->SyncTransforms();
    }
    Engine engine;
    std::unique_ptr<PhysicsWorld> world;
    std::vector<GameObject*> guards;
};

struct Ray {
    vec3 origin, dir;
};

std::vector<Ray> ViewFanRays(int n) {
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> x(-11, 11), z(-19, 19), yaw(0, 2 * kPi);
    std::vector<Ray> rays;
    for (int i = 0; i < n; ++i) {
        float a = yaw(rng);
        rays.push_back({{x(rng), 1, z(rng)}, {std::sin(a), 0, std::cos(a)}});
    }
    return rays;
}

void BM_Raycast1000_Ours(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    auto rays = ViewFanRays(1000);
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays) hits += level.world->Raycast(r.origin, r.dir, 8, L::kGuardSightMask, &hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/1000"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000_Ours)->Arg(60)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000_BulletRayTest(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    auto rays = ViewFanRays(1000);
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays)
            hits += level.world->RaycastBulletReference(r.origin, r.dir, 8, L::kGuardSightMask, &hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/1000"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000_BulletRayTest)->Arg(60)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// One physics step of a level with 30 kinematic guards walking and the player's dynamic body.
void BM_Step30KinematicAgents(benchmark::State& state) {
    Level level(150);  // 60 % walls of 150 colliders, 30 guards
    GameObject* player = CreateGameObject("player");
    player->SetLayer(L::kPlayer);
    player->transform().SetPosition({0, 1, 0});
    auto* rb = player->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    player->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < level.guards.size(); ++i) {
            Transform& g = level.guards[i]->transform();
            g.SetPosition(g.position() + vec3(std::sin(t + static_cast<float>(i)), 0, std::cos(t)) * 0.05f);
        }
        rb->SetVelocity({std::sin(t) * 3, 0, std::cos(t) * 3});
        level.world->Step(0.02f);
        level.world->DispatchContacts();
    }
    state.counters["guards"] = static_cast<double>(level.guards.size());
}
BENCHMARK(BM_Step30KinematicAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
