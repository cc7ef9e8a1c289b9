#include "app/game_app.h"

#include "app/world.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "game/player_data.h"
#include "sdk/init_watch.h"
#include "ui/screens/popup_tips_panel.h"

namespace app {

namespace {
constexpr const char* kProgressNotSavedTip = "ProgressNotSaved";  // a language key
}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() {
    Shutdown();
}

engine::Status GameApp::Boot(const Options& options) {
    options_ = options;
    WorldOptions wo;
    if (options.headless)
        wo.display = WorldOptions::Display::Headless;
    else if (!options.screenshot.empty())
        wo.display = WorldOptions::Display::Offscreen;
    else
        wo.display = WorldOptions::Display::Window;
    // Headless and screenshot runs step a fixed 1/60 s per frame, so a run is the same whatever the
    // machine's speed.
    fixedStep_ = options.headless || !options.screenshot.empty() || options.fixedStep;
    wo.clock = fixedStep_ ? WorldOptions::Clock::Manual : WorldOptions::Clock::Real;
    wo.audio = options.headless || !options.screenshot.empty() ? WorldOptions::Audio::Silent
                                                               : WorldOptions::Audio::Device;
    wo.jvm = true;
    wo.saveFolder = options.dataDir;
    wo.contentOverlay = options.contentOverlay;
    wo.logicalSize = {options.width, options.height};
    if (options.windowWidth > 0 && options.windowHeight > 0)
        wo.windowSize = glm::ivec2(options.windowWidth, options.windowHeight);
    wo.screenshotPath = options.screenshot;
    wo.frames = options.frames;
    wo.seed = options.seed;
    // --level is stored as the current level once the stored settings are open (the world opens
    // them): the start-up loads it, and play goes on from it.
    auto world = BuildWorld(wo);
    if (!world) return world.status();
    world_ = std::move(*world);
    saveFolder_ = world_->saveFolder().string();
    if (options.level > 0) game::PlayerData::Instance().SetCurLevel(options.level);
    if (!world_->engine().LoadSceneNow(options.scene))
        return engine::Status::Error("the scene '" + options.scene +
                                     "' could not be loaded (see the error above)");
    return engine::Status::Ok();
}

engine::Engine& GameApp::engine() {
    return world_->engine();
}

engine::Platform& GameApp::platform() {
    return *world_->platform();
}

void GameApp::Frame() {
    engine::Platform& p = platform();
    if (!p.PumpEvents()) {
        presenting_ = false;
        return;
    }
    if (fixedStep_) {
        // The SDK's answer comes from its own thread in real time; a run on the fixed step holds
        // its frame until it is in, so `--frames N` means the same frames of play on any machine.
        sdk::InitWatch::AwaitAnswer();
        world_->manualClock()->Advance(1.0 / 60.0);
    }
    engine().Frame();
    if (engine::Storage::TakeLossNotice()) ui::PopupTipsPanel::PopupMessage(kProgressNotSavedTip);
    if (!p.Present()) presenting_ = false;
    // Start-up ends with the first frame that shows the level: the SDK's answer loads it, and the
    // frames before draw little. Pipelines that no frame has drawn yet are built ahead of the frames
    // after it, one step a frame, so that none of them delays that first interactive frame.
    if (!warmUpStarted_ && LevelShown()) {
        warmUpStarted_ = true;
        p.renderSystem().WarmUpOverFrames();
    }
    if (!fixedStep_) pacer_.Pace(engine().targetFrameRate());
}

bool GameApp::LevelShown() {
    const game::GameManager* gm = game::GameManager::Instance.get();
    return gm && gm->mCurLevel;
}

bool GameApp::running() const {
    return world_ && presenting_ && world_->engine().IsRunning() && !world_->engine().quitRequested();
}

int GameApp::exitCode() const {
    return world_ && world_->platform() ? world_->platform()->exitCode() : 0;
}

void GameApp::Shutdown() {
    world_.reset();
}

}  // namespace app
