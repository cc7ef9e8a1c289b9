// GameManager.LoadLevel of each shipped level, headless: the template instantiated with its player,
// guards, hostages and pickups, the colliders entering the physics world and the level's nav mesh
// built, then the in-level screens opened. The previous level is destroyed outside the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/world.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/agent_manager.h"
#include "game/camera_follow.h"
#include "game/game_manager.h"
#include "game/skin_manager.h"
#include "game/virtual_camera.h"
#include "ui/hud/hud_manager.h"

namespace {

namespace fs = std::filesystem;

struct World {
    fs::path dir = fs::temp_directory_path() / "shadowstep-level-bench";
    std::unique_ptr<app::World> world;
    engine::Engine* engine = nullptr;
    game::GameManager* gm = nullptr;

    World() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        app::WorldOptions o;
        o.ui = false;
        o.animation = false;
        o.saveFolder = dir;
        o.contentRoots = {fs::path(SHADOWSTEP_SOURCE_DIR) / "content",
                          fs::path(SHADOWSTEP_BUILD_DIR) / "content"};
        world = std::move(*app::BuildWorld(o));
        engine = &world->engine();
        game::AgentManager::Instance().Load();
        game::SkinManager::Instance().Load();
        engine::Scene& s = engine->scene();
        s.CreateObject("Main Camera")->AddComponent<game::CameraFollow>();
        engine::GameObject* rig = s.CreateObject("FollowRig");
        s.CreateObject("VirtualCamera", &rig->transform())->AddComponent<game::VirtualCamera>();
        s.CreateObject("HudManager")->AddComponent<ui::HudManager>();
        gm = s.CreateObject("GameManager")->AddComponent<game::GameManager>();
    }
    ~World() {
        world.reset();
        fs::remove_all(dir);
    }
};

void BM_LoadLevel(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    World w;
    const int level = static_cast<int>(state.range(0));
    w.gm->LoadLevel(level);  // warms the template and material caches, as after the first load
    for (auto _ : state) {
        state.PauseTiming();
        w.engine->scene().FlushDestroyed();
        state.ResumeTiming();
        w.gm->LoadLevel(level);
        state.PauseTiming();
        engine::GameObject* old = w.gm->mCurLevel.get();
        if (!old) state.SkipWithError("the level did not load");
        state.ResumeTiming();
    }
    state.SetLabel("Level" + std::to_string(level));
}
BENCHMARK(BM_LoadLevel)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace
