// Frames of a level with guards (with their view fans), security cameras and the player spawned, all
// looking: physics, vision with its sight rays over the nav mesh, fans, agents and the state machines.
//   BM_GuardedLevelFrame/N: N guards at a constant density (the level grows with them);
//   BM_LevelSizeFrame/N: 20 guards in a level of about N colliders (the level grows with them);
//   BM_ViewFans/N: the fans of N guards alone, with `us_per_fan`;
//   BM_FirstFramesAfterLoad: the fans in the ten frames right after a level load, against steady play.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "game/eye_area.h"
#include "game/game_layers.h"
#include "game/level_controller.h"
#include "game/player_controller.h"

namespace {

namespace fs = std::filesystem;

// Guards stand on a grid of 3 x 4 m cells, in rows facing away from the player, who stands beyond
// their fans' reach, so that they look but never chase. Walls stand between the rows, so that fans are
// clipped, and `extraWalls` more are strewn over a floor grown to keep their density constant.
struct World {
    std::unique_ptr<app::World> world;
    engine::ManualClock* clock = nullptr;
    engine::Engine* engine = nullptr;
    engine::PhysicsWorld* physics = nullptr;
    fs::path data;
    int guards = 0;
    bool playerSpawned = false;
    bool navBuilt = false;

    World(int guardCount, int extraWalls = 0) {
        data = fs::temp_directory_path() / ("ss-bench-" + std::to_string(::getpid()));
        fs::create_directories(data);
        app::WorldOptions o;
        o.ui = false;
        o.saveFolder = data;
        o.contentRoots = {fs::path(SHADOWSTEP_SOURCE_DIR) / "content",
                          fs::path(SHADOWSTEP_BUILD_DIR) / "content"};
        world = std::move(*app::BuildWorld(o));
        clock = world->manualClock();
        engine = &world->engine();
        physics = world->physics();

        const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(guardCount * 2.0))));
        const int rows = (guardCount + columns - 1) / columns;
        const float width = std::max(40.0f, 3.0f * static_cast<float>(columns) + 10);
        // Strewn walls take 25 m^2 each, beyond the guards' rows.
        const float strewnDepth = static_cast<float>(extraWalls) * 25.0f / width;
        const float depth = 40 + 4.0f * static_cast<float>(rows) + strewnDepth;

        engine::GameObject* level = engine::CreateGameObject("Level");
        level->AddComponent<game::LevelController>()->IsGameStart = true;
        engine::GameObject* floor = engine::CreateGameObject("Floor", &level->transform());
        floor->transform().SetPosition({0, -0.5f, depth * 0.5f - 30});
        floor->AddComponent<engine::BoxCollider>()->SetSize({width + 4, 1, depth + 4});
        auto wall = [&](engine::vec3 p, engine::vec3 size, float yaw) {
            engine::GameObject* w = engine::CreateGameObject("Wall", &level->transform());
            w->SetLayer(game::layers::kWall);
            w->transform().SetPosition(p);
            w->transform().SetRotation(engine::math::Euler({0, yaw, 0}));
            w->AddComponent<engine::BoxCollider>()->SetSize(size);
        };
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < columns; i += 2)
                wall({-width * 0.5f + 5 + 3.0f * static_cast<float>(i), 1.25f, 12.0f + 4.0f * r},
                     {4, 2.5f, 0.3f}, 0);
        std::mt19937 rng(3);
        const float strewnStart = 14.0f + 4.0f * static_cast<float>(rows);
        std::uniform_real_distribution<float> x(-width * 0.5f, width * 0.5f),
            z(strewnStart, strewnStart + strewnDepth), len(1, 5), yaw(0, 360);
        for (int i = 0; i < extraWalls; ++i) wall({x(rng), 1.25f, z(rng)}, {len(rng), 2.5f, 0.3f}, yaw(rng));
        auto* surface = level->AddComponent<engine::NavMeshSurface>();
        navBuilt = surface->navMesh() != nullptr;

        playerSpawned = Spawn("players/SkinsA/Player_DefaultSkin", {0, 0.05f, -20}) != nullptr;
        for (int i = 0; i < guardCount; ++i) {
            const float gx = -width * 0.5f + 5 + 3.0f * static_cast<float>(i % columns);
            const float gz = 10.0f + 4.0f * static_cast<float>(i / columns);
            guards +=
                Spawn(i % 2 ? "Guards/LookAroundEnemy" : "Guards/IdleEnemy", {gx, 0.05f, gz}) != nullptr;
        }
        for (int i = 0; i < 2; ++i) Spawn("LevelObjects/SecurityCamera", {-10.0f + 20.0f * i, 0, -5});
        // As a level load does.
        physics->OptimizeBroadphase();
    }
    ~World() {
        world.reset();
        fs::remove_all(data);
    }
    engine::GameObject* Spawn(const char* path, engine::vec3 pos) {
        const engine::Template* t = engine::Resources::Load(path);
        return t ? engine::Instantiate(*t, pos, engine::quat(1, 0, 0, 0)) : nullptr;
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine->Frame();
    }
    // Whether the world is what the benchmark claims.
    bool Check(benchmark::State& state, int guardCount) {
        std::string error;
        if (!playerSpawned || !engine::FindObjectOfType<game::PlayerController>())
            error = "no player";
        else if (!navBuilt)
            error = "no nav mesh";
        else if (guards != guardCount)
            error = "guards missing";
        if (error.empty()) return true;
        state.SkipWithError(error.c_str());
        return false;
    }
};

void BM_GuardedLevelFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    for (int i = 0; i < 120; ++i) w.Frame();  // settled play
    if (!w.Check(state, n)) return;
    for (auto _ : state) w.Frame();
    state.counters["colliders"] = static_cast<double>(w.physics->colliderCount());
    state.counters["us_per_guard"] = benchmark::Counter(
        static_cast<double>(n) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_GuardedLevelFrame)->Arg(5)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_LevelSizeFrame(benchmark::State& state) {
    const int colliders = static_cast<int>(state.range(0));
    auto probe = std::make_unique<World>(20);
    const int base = static_cast<int>(probe->physics->colliderCount());
    probe.reset();
    World w(20, std::max(0, colliders - base));
    for (int i = 0; i < 120; ++i) w.Frame();
    if (!w.Check(state, 20)) return;
    for (auto _ : state) w.Frame();
    state.counters["colliders"] = static_cast<double>(w.physics->colliderCount());
    state.counters["tree_depth"] = w.physics->broadphaseDepth();
}
BENCHMARK(BM_LevelSizeFrame)->Arg(150)->Arg(500)->Arg(1700)->Unit(benchmark::kMicrosecond);

void BM_ViewFans(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    for (int i = 0; i < 120; ++i) w.Frame();
    if (!w.Check(state, n)) return;
    auto fans = engine::FindObjectsOfType<game::EyeArea>();
    for (auto _ : state)
        for (game::EyeArea* f : fans) f->Update();
    state.counters["fans"] = static_cast<double>(fans.size());
    state.counters["us_per_fan"] =
        benchmark::Counter(static_cast<double>(fans.size()) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ViewFans)->Arg(5)->Arg(20)->Arg(80)->Arg(200)->Unit(benchmark::kMicrosecond);

// The fans of 80 guards over the ten frames after the level comes to life (a fresh world each
// iteration, built untimed), next to the same fans in settled play.
void BM_FirstFramesAfterLoad(benchmark::State& state) {
    const bool settled = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<World>(80, 1000);
        if (settled)
            for (int i = 0; i < 200; ++i) w->Frame();
        auto fans = engine::FindObjectsOfType<game::EyeArea>();
        for (int i = 0; i < 10; ++i) {
            w->Frame();  // the steps that move the level into the broadphase's fixed set
            state.ResumeTiming();
            for (game::EyeArea* f : fans) f->Update();
            state.PauseTiming();
        }
        w.reset();
        state.ResumeTiming();
    }
}
// Each iteration builds a world untimed, so the count is fixed rather than grown to a minimum time.
BENCHMARK(BM_FirstFramesAfterLoad)
    ->ArgName("settled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
