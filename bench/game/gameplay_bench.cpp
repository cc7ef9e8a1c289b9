// One frame of a level with 20 guards (with their view fans), 2 security cameras and a visible player,
// all looking: physics, vision, fans, agents and the state machines. The target is under 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/nav/register_nav_components.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/render_components.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "game/eye_area.h"
#include "game/gameplay_registration.h"
#include "game/idle_enemy.h"
#include "game/level_controller.h"
#include "game/look_around_enemy.h"
#include "game/player_controller.h"
#include "game/register_game_components.h"
#include "game/spy_cam.h"

namespace {

struct World {
    engine::ManualClock* clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::filesystem::path data;

    World() {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        engine::Resources::SetRoots({std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content"});
        data = std::filesystem::temp_directory_path() / ("ss-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        (void)engine::Storage::Open(data);
        engine::DefinePhysicsLayers();
        physics = engine::PhysicsWorld::Install(*engine);
        engine::InstallAnimation(*engine);
        auto& r = engine->registry();
        engine::RegisterPhysicsComponents(r);
        engine::RegisterNavComponents(r);
        engine::RegisterAnimComponents(r);
        engine::RegisterRenderComponents(r);
        engine::RegisterAudioComponents(r);
        game::RegisterGameComponents(r);
        game::RegisterGameplayComponents(r);

        engine::GameObject* level = engine::CreateGameObject("Level");
        auto* lc = level->AddComponent<game::LevelController>();
        lc->IsGameStart = true;
        engine::GameObject* floor = engine::CreateGameObject("Floor", &level->transform());
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({80, 1, 80});
        // Walls between the rooms, so that fans are clipped.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* w = engine::CreateGameObject("Wall", &level->transform());
            w->SetLayer(engine::PhysicsLayers::kWall);
            w->transform().SetPosition({-25.0f + 10.0f * static_cast<float>(i), 1.25f, 6});
            w->AddComponent<engine::BoxCollider>()->SetSize({6, 2.5f, 0.3f});
        }
        Spawn("players/SkinsA/Player_DefaultSkin", {0, 0.05f, -20}, 0);
        // The guards stand in rows facing away from the player, so that they look but do not chase.
        for (int i = 0; i < 20; ++i) {
            const float x = -28.0f + 3.0f * static_cast<float>(i);
            Spawn(i % 2 ? "Guards/LookAroundEnemy" : "Guards/IdleEnemy", {x, 0.05f, 10}, 0);
        }
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* cam = Spawn("LevelObjects/SecurityCamera", {-10.0f + 20.0f * i, 0, 30}, 0);
            (void)cam;
        }
        for (int i = 0; i < 10; ++i) Frame();
    }
    ~World() {
        engine.reset();
        physics.reset();
        engine::Storage::Close();
        std::filesystem::remove_all(data);
    }
    engine::GameObject* Spawn(const char* path, engine::vec3 pos, float yaw) {
        const engine::Template* t = engine::Resources::Load(path);
        return t ? engine::Instantiate(*t, pos, engine::math::Euler({0, yaw, 0})) : nullptr;
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine->Frame();
    }
};

void BM_GuardedLevelFrame(benchmark::State& state) {
    World w;
    for (auto _ : state) w.Frame();
}
BENCHMARK(BM_GuardedLevelFrame)->Unit(benchmark::kMicrosecond);

// The fans alone: 20 x 60 rays and their mesh writes.
void BM_ViewFans(benchmark::State& state) {
    World w;
    auto fans = engine::FindObjectsOfType<game::EyeArea>();
    for (auto _ : state)
        for (game::EyeArea* f : fans) f->Update();
    state.counters["rays_per_frame"] = static_cast<double>(fans.size()) * 60.0;
}
BENCHMARK(BM_ViewFans)->Unit(benchmark::kMicrosecond);

}  // namespace
