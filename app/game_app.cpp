#include "app/game_app.h"

#include <filesystem>
#include <future>
#include <optional>

#include "app/registration.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/java/java_vm.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform.h"
#include "engine/render/primitive_poser.h"
#include "engine/scene/engine.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/renderer_texture_sink.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_system.h"
#include "game/player_data.h"
#include "sdk/native_sdk_host.h"
#include "ui/screens/popup_tips_panel.h"
#include "ui/widgets/widget_registration.h"

namespace app {

// Headless runs step a fixed 1/60 s per frame, so a run is the same whatever the machine's speed.
class FrameClock : public engine::Clock {
  public:
    double Now() override { return now_; }
    void Tick() { now_ += 1.0 / 60.0; }

  private:
    double now_ = 0;
};

namespace {

constexpr const char* kProgressNotSavedTip = "ProgressNotSaved";  // a language key

// The primitive poser reads the clip of the animator that drives the actor: its own, or an
// ancestor's whose avatar is this model.
bool AnimatorClipOf(const engine::GameObject& actor, engine::PrimitivePoser::ClipState& out) {
    for (const engine::GameObject* g = &actor; g; g = g->parentObject()) {
        auto* animator = g->GetComponent<engine::Animator>();
        if (!animator || animator->poseRoot() != &actor) continue;
        engine::Animator::Pose pose = animator->pose();
        if (!pose.clip) return false;
        out.clip = pose.clip->name;
        out.normalizedTime = pose.phase;
        return true;
    }
    return false;
}

}  // namespace

GameApp::GameApp() = default;

GameApp::~GameApp() {
    if (jvmStarter_.joinable()) jvmStarter_.join();
    Shutdown();
}

engine::Status GameApp::Boot(const Options& options) {
    options_ = options;
    if (options.seed) engine::Random::Global().Seed(*options.seed);
    auto folder = engine::SaveFolder::Resolve(
        options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
    if (!folder) return folder.status();
    saveFolder_ = folder->string();
    if (engine::Status s = engine::Storage::Open(*folder); !s)
        engine::Log::Error("stored settings unavailable, progress will not be kept: ", s.message());
    // --level is stored as the current level: the start-up loads it, and play goes on from it.
    if (options.level > 0) game::PlayerData::Instance().SetCurLevel(options.level);
    ConnectServices(saveFolder_);
    SetContentRoots(options.contentOverlay);
    // A failed start is kept by the bridge: the SDK then falls back to its inert interface. Once the
    // JVM runs, the same thread warms it up for the SDK's first calls while the scene loads.
    std::promise<void> jvmStarted;
    std::future<void> jvmReady = jvmStarted.get_future();
    jvmStarter_ = std::thread([started = std::move(jvmStarted)]() mutable {
        const bool running = static_cast<bool>(sdk::NativeSdkHost::StartJvm());
        started.set_value();
        if (!running) return;
        sdk::NativeSdkHost::WarmUp();
        engine::JavaVm::DetachCurrentThread();
    });

    engine::PlatformOptions po;
    po.headless = options.headless;
    po.screenshotPath = options.screenshot;
    po.frames = options.frames > 0 ? options.frames : 0;
    po.logical = {options.width, options.height};
    std::string error;
    // The UI's sprites are drawn on the CPU beside the window and GL set-up as well; nothing reads
    // the atlas before the UI system installs.
    std::thread atlasPainter([] { engine::SpriteAtlas::Instance().Build(); });
    platform_ = engine::Platform::Create(po, error);
    atlasPainter.join();
    if (!platform_) {
        jvmStarter_.join();
        return engine::Status::Error(error);
    }

    // The SDK hears the application's pause and resume, and measures native adverts on this screen.
    platform_->SetFocusListener([](bool hasFocus) { sdk::NativeSdkHost::ApplicationFocus(hasFocus); });
    sdk::NativeSdkHost::SetScreenHeight(static_cast<float>(options.height));

    std::unique_ptr<engine::Clock> clock;
    if (options.headless || !options.screenshot.empty() || options.fixedStep) {
        auto fixed = std::make_unique<FrameClock>();
        clock_ = fixed.get();
        clock = std::move(fixed);
    }
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    RegisterAllComponents(engine_->registry());
    physics_ = engine::PhysicsWorld::Install(*engine_);
    engine::PrimitivePoser::SetClipSource(AnimatorClipOf);
    platform_->Attach(*engine_);
    uiTextures_ = std::make_unique<engine::RendererTextureSink>(platform_->renderer());
    engine::UiSystem::Options uiOptions;
    uiOptions.logicalSize = {options.width, options.height};
    uiOptions.textures = uiTextures_.get();
    uiOptions.submit = [this](const engine::UiDrawList& list) { platform_->renderer().SubmitUi(list); };
    ui_ = engine::UiSystem::Install(*engine_, std::move(uiOptions));
    immediateGui_ = engine::ImmediateGui::Install(
        *engine_, {[this](const engine::UiDrawList& list) { platform_->renderer().SubmitUi(list); }});
    engine::InstallAnimation(*engine_);
    engine::TweenManager::Instance().Install(*engine_);
    ui::InstallWidgetAnimation(*engine_);
    engine::AudioSystem::Install(*engine_, options.headless || !options.screenshot.empty());
    booted_ = true;
    // The renderer builds its pipelines while the JVM may still be starting.
    platform_->renderSystem().WarmUp();
    jvmReady.wait();
    if (!engine_->LoadSceneNow("Main"))
        return engine::Status::Error("the scene 'Main' could not be loaded (see the error above)");
    return engine::Status::Ok();
}

void GameApp::Frame() {
    if (!platform_->PumpEvents()) {
        presenting_ = false;
        return;
    }
    if (clock_) clock_->Tick();
    engine_->Frame();
    if (engine::Storage::TakeLossNotice()) ui::PopupTipsPanel::PopupMessage(kProgressNotSavedTip);
    if (!platform_->Present()) presenting_ = false;
    if (!clock_) pacer_.Pace(engine_->targetFrameRate());
}

bool GameApp::running() const {
    return engine_ && presenting_ && engine_->IsRunning() && !engine_->quitRequested();
}

int GameApp::exitCode() const {
    return platform_ ? platform_->exitCode() : 0;
}

void GameApp::Shutdown() {
    if (jvmStarter_.joinable()) jvmStarter_.join();
    if (!booted_) return;
    booted_ = false;
    engine_->Quit();
    engine::TweenManager::Instance().Clear();
    // Systems that registered stages leave before the engine that holds the stages.
    immediateGui_.reset();
    ui_.reset();
    engine_.reset();
    physics_.reset();
    uiTextures_.reset();
    platform_.reset();
    engine::AudioSystem::Shutdown();
    engine::Storage::Close();
}

}  // namespace app
