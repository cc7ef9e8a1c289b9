// Start-up to the first frame with the main screen open, and the load of the largest level, headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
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

// An engine with the UI installed (no textures are made); `ui` must go before the engine does.
std::unique_ptr<engine::Engine> MakeEngine(engine::ManualClock*& clock,
                                           std::unique_ptr<engine::UiSystem>& ui) {
    static engine::NullTextureSink textures;
    auto c = std::make_unique<engine::ManualClock>();
    clock = c.get();
    auto e = std::make_unique<engine::Engine>(std::move(c));
    app::RegisterAllComponents(e->registry());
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
        auto e = MakeEngine(clock, uiSystem);
        game::CoroutineTool::ResetInstance();
        game::MusicManager::ResetInstance();
        ui::UIManager::SetInstance(nullptr);
        e->LoadSceneNow("Main");
        while (!ui::UIManager::Instance().IsUIOpened("MainUI") && engine::Time::frameCount() < 10) {
            clock->Advance(1.0 / 60);
            e->Frame();
        }
        state.PauseTiming();
        if (!ui::UIManager::Instance().IsUIOpened("MainUI"))
            state.SkipWithError("the main screen never opened");
        ui::UIManager::SetInstance(nullptr);
        uiSystem.reset();
        e.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToMainScreen)->Unit(benchmark::kMillisecond);

// LoadLevel of the largest level template, after the start-up; the previous level is destroyed at
// the end of each frame.
void BM_LoadLargestLevel(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    SetRoots();
    Save save;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::UiSystem> uiSystem;
    auto e = MakeEngine(clock, uiSystem);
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
    int largest = 1;
    size_t most = 0;
    for (int n = 1; n <= gm->CurMaxLevel; ++n) {
        const engine::Template* t = engine::Resources::Load("levels/Level" + std::to_string(n));
        size_t size = t ? t->root().children.size() : 0;
        if (size > most) {
            most = size;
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
