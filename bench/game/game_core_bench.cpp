// Start-up to the first frame with the main screen open, and the load of the slowest level, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/world.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "ui/screens/ui_manager.h"

namespace {

namespace fs = std::filesystem;

struct Save {
    fs::path dir = fs::temp_directory_path() / "shadowstep-bench";
    Save() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        static_cast<void>(engine::Storage::Open(dir));
    }
    ~Save() {
        engine::Storage::Close();
        fs::remove_all(dir);
    }
};

// The systems of a headless start-up: no platform, no audio, the UI making no textures. The stored
// settings are opened once for the whole benchmark, and loaded content stays cached between worlds.
std::unique_ptr<app::World> MakeWorld() {
    app::WorldOptions o;
    o.storage = false;
    o.keepContentCache = true;
    o.contentRoots = {fs::path(SHADOWSTEP_SOURCE_DIR) / "content",
                      fs::path(SHADOWSTEP_BUILD_DIR) / "content"};
    auto world = app::BuildWorld(o);
    return world ? std::move(*world) : nullptr;
}

// Scene load, the SDK's answer (no JVM: the inert answer) and the first level with GameUI and MainUI,
// content caches warm as after the first run of the process.
void BM_StartUpToMainScreen(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    Save save;
    for (auto _ : state) {
        std::unique_ptr<app::World> world = MakeWorld();
        if (!world) {
            state.SkipWithError("the world could not be built");
            break;
        }
        engine::ManualClock* clock = world->manualClock();
        engine::Engine& e = world->engine();
        e.LoadSceneNow("Main");
        // The SDK's answer comes from its own thread in real time: the wait is bounded by the wall clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ui::UIManager::Instance().IsUIOpened("MainUI") &&
               std::chrono::steady_clock::now() < deadline) {
            clock->Advance(1.0 / 60);
            e.Frame();
        }
        const bool opened = ui::UIManager::Instance().IsUIOpened("MainUI");
        state.PauseTiming();
        world.reset();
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
    Save save;
    std::unique_ptr<app::World> world = MakeWorld();
    if (!world) {
        state.SkipWithError("the world could not be built");
        return;
    }
    engine::ManualClock* clock = world->manualClock();
    engine::Engine* e = &world->engine();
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
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
