/*
 * Measures the physics world's ray queries, fan queries and simulation step on generated levels,
 * with Bullet's own ray test as the yardstick. Level builds the scene from a fixed seed and
 * ViewFanRays draws the rays from another, so benchmarks given the same collider count ask the
 * same questions of the same scene. The stepped variants pass the level through SteppedLevel
 * first, because stepping and rebuilding change the broadphase tree the rays walk. Scene and rays
 * are built before the timed loop.
 */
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

// The layers of a stealth level, numbered as the game numbers them; the engine knows only its own.
struct L : PhysicsLayers {
    static constexpr int kPlayer = 8;
    static constexpr int kHiddenPlayer = 9;
    static constexpr int kEnemy = 10;
    static constexpr int kHostage = 11;
    static constexpr int kSeeThrough = 12;
    static constexpr int kWall = 14;
    static constexpr int kTrigger = 18;
    static constexpr int kPickup = 19;
    // Guards' sight: every layer but the player and the see-through ones.
    static constexpr uint32_t kGuardSightMask =
        kAll & ~(LayerBit(kPlayer) | LayerBit(kEnemy) | LayerBit(kHostage) | LayerBit(kSeeThrough));
    // View fans: every layer but the hidden player.
    static constexpr uint32_t kViewFanMask = kAll & ~LayerBit(kHiddenPlayer);
};

// A 24 x 40 m level: floor, outer walls, inner wall boxes, guards (capsules), covers (triggers) and
// pickups, `count` colliders in all.
struct Level {
    // The loops share `made`, so each limit is a running total and not a number to add. With 200
    // colliders: 5 for the floor and outer walls, inner walls up to 120, 40 guards up to 160, 20
    // triggers up to 180 and 20 pickups up to 200. The random draws all come from one generator,
    // so adding or reordering one changes everything placed after it.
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
            // Each fifth box (made = 5, 10, 15 and so on) is see-through, the rest are walls.
            GameObject* w =
                box({x(rng), 1, z(rng)}, {len(rng), 2, 0.4f}, made % 5 ? L::kWall : L::kSeeThrough);
            w->transform().SetRotation(math::Euler({0, yaw(rng), 0}));
        }
        for (; made < count * 8 / 10; ++made) {
            GameObject* g = CreateGameObject("guard");
            g->SetLayer(L::kEnemy);
            g->transform().SetPosition({x(rng), 0, z(rng)});
            // Kinematic, so that guards go where their transforms are put and neither gravity nor
            // contacts push them.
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
        // The plain ray benchmarks query without a single step, so poses set after a collider was
        // added, such as the walls' rotations, have to reach the physics world here.
        world->SyncTransforms();
    }
    // Declared before `world`, since members are constructed in this order and Install needs a
    // finished engine; destruction runs in reverse, so the physics world goes first.
    Engine engine;
    std::unique_ptr<PhysicsWorld> world;
    std::vector<GameObject*> guards;
};

struct Ray {
    vec3 origin, dir;
};

// Horizontal rays at 1 m height, half way up the walls, from points at least 0.8 m inside the
// outer walls' inner faces. The direction is (sin a, 0, cos a), already of length 1, so a range of
// 8 means 8 m.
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
        // The mask leaves out layers 8, 10, 11 and 12, so rays pass through guards and see-through
        // boxes and go on to what stands behind them.
        for (const Ray& r : rays) hits += level.world->Raycast(r.origin, r.dir, 8, L::kGuardSightMask, &hit);
        benchmark::DoNotOptimize(hits);
    }
    // `hits` runs on over all iterations, so it is divided by their number to give the hits of one
    // pass of 1000 rays.
    state.counters["hits/1000"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000_Ours)->Arg(60)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// Same level, rays, range and mask as BM_Raycast1000_Ours, so the two times differ by the query
// path alone and their hits/1000 can be set side by side.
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

// The same rays after the level's first steps, on the tree they leave (`stepped`), and after the
// rebuild a level load makes (`settled`).
void SteppedLevel(Level& level, bool settled) {
    // The rebuild has to come before the steps, as at a level load; both variants then take the
    // same four steps, 0.08 s of simulated time.
    if (settled) level.world->OptimizeBroadphase();
    for (int i = 0; i < 4; ++i) level.world->Step(0.02f);
}

void BM_Raycast1000_OursStepped(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    SteppedLevel(level, state.range(1) != 0);
    auto rays = ViewFanRays(1000);
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays) hits += level.world->Raycast(r.origin, r.dir, 8, L::kGuardSightMask, &hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["tree_depth"] = level.world->broadphaseDepth();
}
BENCHMARK(BM_Raycast1000_OursStepped)
    ->ArgNames({"colliders", "settled"})
    ->ArgsProduct({{200, 1700}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_Raycast1000_BulletRayTestStepped(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    SteppedLevel(level, state.range(1) != 0);
    auto rays = ViewFanRays(1000);
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (const Ray& r : rays)
            hits += level.world->RaycastBulletReference(r.origin, r.dir, 8, L::kGuardSightMask, &hit);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Raycast1000_BulletRayTestStepped)
    ->ArgNames({"colliders", "settled"})
    ->ArgsProduct({{200, 1700}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// View fans of 60 rays over 60 degrees and 8 m, from 20 spots of the level: as one fan query each, ray
// by ray through our path, and ray by ray through Bullet's rayTest.
enum class FanPath { Fan, OursPerRay, BulletPerRay };

void BM_ViewFan20x60(benchmark::State& state) {
    const auto path = static_cast<FanPath>(state.range(1));
    Level level(static_cast<int>(state.range(0)));
    SteppedLevel(level, true);
    auto origins = ViewFanRays(20);
    std::vector<vec3> dirs(60);
    std::vector<float> lengths(60);
    double total = 0;
    for (auto _ : state) {
        for (const Ray& o : origins) {
            // Turns the spot's direction about the up axis from -30 to +29 degrees in steps of
            // one. This is timed too, but it costs the same in all three paths and so does not
            // favour one.
            for (int i = 0; i < 60; ++i)
                dirs[static_cast<size_t>(i)] =
                    math::AngleAxis(-30.0f + static_cast<float>(i), math::Up()) * o.dir;
            if (path == FanPath::Fan) {
                level.world->RaycastFan(o.origin, dirs, 8, L::kViewFanMask, lengths);
            } else {
                RaycastHit hit;
                for (int i = 0; i < 60; ++i) {
                    const vec3& d = dirs[static_cast<size_t>(i)];
                    const bool got =
                        path == FanPath::OursPerRay
                            ? level.world->Raycast(o.origin, d, 8, L::kViewFanMask, &hit)
                            : level.world->RaycastBulletReference(o.origin, d, 8, L::kViewFanMask, &hit);
                    // A miss counts as the full 8 m, so a ray that meets nothing still has a
                    // length to add to the total.
                    lengths[static_cast<size_t>(i)] = got ? hit.distance : 8;
                }
            }
            for (float l : lengths) total += l;
        }
        benchmark::DoNotOptimize(total);
    }
    // An iteration casts 20 fans. Dividing by 1e6 before the rate is inverted gives microseconds:
    // 1000 iterations in 0.4 s are 0.02 million fans, 0.05 million per second, hence 20 us per
    // fan.
    state.counters["us_per_fan"] =
        benchmark::Counter(20.0 * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ViewFan20x60)
    ->ArgNames({"colliders", "path"})
    ->ArgsProduct({{200, 1700},
                   {static_cast<int>(FanPath::Fan), static_cast<int>(FanPath::OursPerRay),
                    static_cast<int>(FanPath::BulletPerRay)}})
    ->Unit(benchmark::kMicrosecond);

// One physics step of a level with 30 kinematic guards walking and the player's dynamic body.
void BM_Step30KinematicAgents(benchmark::State& state) {
    Level level(150);  // 60 % walls of 150 colliders, 30 guards
    GameObject* player = CreateGameObject("player");
    player->SetLayer(L::kPlayer);
    player->transform().SetPosition({0, 1, 0});
    auto* rb = player->AddComponent<Rigidbody>();
    // Keeps the capsule upright when it runs into walls or guards.
    rb->SetFreezeRotation(true);
    player->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        for (size_t i = 0; i < level.guards.size(); ++i) {
            Transform& g = level.guards[i]->transform();
            // A guard moves at most 0.05 m per axis in a 0.02 s step, or 2.5 m/s. As `t` grows by
            // 0.02 the moves close a loop after about 314 steps, reaching some 2.5 m from its
            // middle on each axis, so guards stay near their start however many iterations run.
            // Adding `i` to the phase keeps them from all moving alike.
            g.SetPosition(g.position() + vec3(std::sin(t + static_cast<float>(i)), 0, std::cos(t)) * 0.05f);
        }
        // Set afresh before each step, so the player keeps circling at 3 m/s whatever it hit; the
        // zero also discards any falling speed from the step before.
        rb->SetVelocity({std::sin(t) * 3, 0, std::cos(t) * 3});
        level.world->Step(0.02f);
        // Inside the loop, so the cost of handing out contacts is part of the measured step.
        level.world->DispatchContacts();
    }
    state.counters["guards"] = static_cast<double>(level.guards.size());
}
BENCHMARK(BM_Step30KinematicAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
