#include "app/game_app.h"

#include <filesystem>
#include <optional>

#include "app/registration.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace app {

// Headless runs step a fixed 1/60 s per frame, so a run is the same whatever the machine's speed.
class FrameClock : public engine::Clock {
public:
    double Now() override { return now_; }
    void Tick() { now_ += 1.0 / 60.0; }

private:
    double now_ = 0;
};

GameApp::GameApp() = default;

GameApp::~GameApp() { Shutdown(); }

engine::Status GameApp::Boot(const Options& options) {
    options_ = options;
    if (options.seed) engine::Random::Global().Seed(*options.seed);
    auto folder = engine::SaveFolder::Resolve(
        options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
    if (!folder) return folder.status();
    saveFolder_ = folder->string();
    if (engine::Status s = engine::Storage::Open(*folder); !s)
        engine::Log::Error("stored settings unavailable, progress will not be kept: ", s.message());
    ConnectServices(saveFolder_);
    SetContentRoots();

    auto clock = std::make_unique<FrameClock>();
    clock_ = clock.get();
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    RegisterAllComponents(engine_->registry());
    engine::InstallAnimation(*engine_);
    engine::AudioSystem::Install(*engine_, options.headless);
    booted_ = true;
    if (!engine_->LoadSceneNow("Main"))
        return engine::Status::Error("the scene 'Main' could not be loaded (see the error above)");
    return engine::Status::Ok();
}

void GameApp::Frame() {
    clock_->Tick();
    engine_->Frame();
}

bool GameApp::running() const { return engine_ && engine_->IsRunning() && !engine_->quitRequested(); }

void GameApp::Shutdown() {
    if (!booted_) return;
    booted_ = false;
    engine_->Quit();
    engine_.reset();
    engine::AudioSystem::Shutdown();
    engine::Storage::Close();
}

}  // namespace app
