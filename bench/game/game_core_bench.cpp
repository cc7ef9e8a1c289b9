// Start-up to the first frame with the main screen open, and the load of the slowest level, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/ui_system.h"
#include "game/coroutine_tool.h"
#include "game/game_manager.h"
#include "game/music_manager.h"
#include "game/register_game_components.h"
#include "ui/register_ui_screens.h"
#include "ui/screens/ui_manager.h"

namespace {

namespace fs = std::filesystem;

struct Save {
    fs::path dir = fs::temp_directory_path() / "shadowstep-bench";
    Save() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Storage::Open(dir);
    }
    ~Save() {
        engine::Storage::Close();
        fs::remove_all(dir);
    }
};

// An engine with its physics and the UI installed (no textures are made); `ui` must go before the
// engine does, and `physics` after it.
std::unique_ptr<engine::Engine> MakeEngine(engine::ManualClock*& clock, std::unique_ptr<engine::UiSystem>& ui,
                                           std::unique_ptr<engine::PhysicsWorld>& physics) {
    static engine::NullTextureSink textures;
    auto c = std::make_unique<engine::ManualClock>();
    clock = c.get();
    auto e = std::make_unique<engine::Engine>(std::move(c));
    app::RegisterAllComponents(e->registry());
    physics = engine::PhysicsWorld::Install(*e);
    engine::UiSystem::Options o;
    o.textures = &textures;
    ui = engine::UiSystem::Install(*e, o);
    return e;
}

void SetRoots() {
    engine::Resources::SetRoots(
        {fs::path(SHADOWSTEP_SOURCE_DIR) / "content", fs::path(SHADOWSTEP_BUILD_DIR) / "content"});
}

// Scene load, the SDK's answer (no JVM: the inert answer) and the first level with GameUI and MainUI,
// content caches warm as after the first run of the process.
void BM_StartUpToMainScreen(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    SetRoots();
    Save save;
    for (auto _ : state) {
        engine::ManualClock* clock = nullptr;
        std::unique_ptr<engine::UiSystem> uiSystem;
        std::unique_ptr<engine::PhysicsWorld> physics;
        auto e = MakeEngine(clock, uiSystem, physics);
        game::CoroutineTool::ResetInstance();
        game::MusicManager::ResetInstance();
        ui::UIManager::SetInstance(nullptr);
        e->LoadSceneNow("Main");
        // The SDK's answer comes from its own thread in real time: the wait is bounded by the wall clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ui::UIManager::Instance().IsUIOpened("MainUI") &&
               std::chrono::steady_clock::now() < deadline) {
            clock->Advance(1.0 / 60);
            e->Frame();
        }
        const bool opened = ui::UIManager::Instance().IsUIOpened("MainUI");
        state.PauseTiming();
        ui::UIManager::SetInstance(nullptr);
        uiSystem.reset();
        e.reset();
        physics.reset();
        state.ResumeTiming();
        // Skipped with the timer running, and the loop left at once, as the library requires.
        if (!opened) {
            state.SkipWithError("the main screen never opened");
            break;
        }
    }
}
BENCHMARK(BM_StartUpToMainScreen)->Unit(benchmark::kMillisecond);

// LoadLevel of the slowest level to load, after the start-up; the previous level is destroyed at
// the end of each frame.
void BM_LoadLargestLevel(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    SetRoots();
    Save save;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::UiSystem> uiSystem;
    std::unique_ptr<engine::PhysicsWorld> physics;
    auto e = MakeEngine(clock, uiSystem, physics);
    game::CoroutineTool::ResetInstance();
    ui::UIManager::SetInstance(nullptr);
    e->LoadSceneNow("Main");
    for (int i = 0; i < 3; ++i) {
        clock->Advance(1.0 / 60);
        e->Frame();
    }
    game::GameManager* gm = game::GameManager::Instance.get();
    if (!gm) {
        state.SkipWithError("no GameManager");
        return;
    }
    // The slowest level to load, by a median of three untimed loads each: child counts do not tell.
    int largest = 1;
    double slowest = -1;
    for (int n = 1; n <= gm->CurMaxLevel; ++n) {
        double runs[3];
        for (double& run : runs) {
            const auto t0 = std::chrono::steady_clock::now();
            gm->LoadLevel(n);
            run = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            clock->Advance(1.0 / 60);
            e->Frame();
        }
        std::sort(std::begin(runs), std::end(runs));
        if (runs[1] > slowest) {
            slowest = runs[1];
            largest = n;
        }
    }
    for (auto _ : state) {
        gm->LoadLevel(largest);
        state.PauseTiming();
        clock->Advance(1.0 / 60);
        e->Frame();
        state.ResumeTiming();
    }
    state.SetLabel("Level" + std::to_string(largest));
    ui::UIManager::SetInstance(nullptr);
    uiSystem.reset();
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
