#include "app/world.h"

#include <chrono>
#include <future>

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
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/save_folder.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/renderer_texture_sink.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_system.h"
#include "game/game_layers.h"
#include "game/game_statics.h"
#include "rewardtasks/reward_task_statics.h"
#include "sdk/native_sdk_host.h"
#include "sdk/sdk_statics.h"
#include "ui/ui_statics.h"
#include "ui/widgets/widget_registration.h"

namespace app {

namespace {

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

void ResetGameStatics() {
    ui::ResetStatics();
    game::ResetStatics();
    rewardtasks::ResetStatics();
    sdk::ResetStatics();
}

WorldOptions WorldOptions::ContentReader() {
    WorldOptions options;
    options.storage = false;
    options.physics = false;
    options.ui = false;
    options.animation = false;
    options.clock = Clock::Real;
    return options;
}

engine::Result<std::unique_ptr<World>> BuildWorld(const WorldOptions& options) {
    std::unique_ptr<World> world(new World(options));
    if (engine::Status s = world->Build(); !s) return s;
    return world;
}

World::World(const WorldOptions& options) : options_(options) {}

void World::Step(double dt) {
    if (!manualClock_) {
        engine::Log::Error("World::Step needs a manual clock");
        return;
    }
    manualClock_->Advance(dt);
    engine_->Frame();
}

World::~World() {
    TearDown();
}

engine::Status World::Build() {
    if (options_.seed) engine::Random::Global().Seed(*options_.seed);

    if (options_.storage) {
        auto folder = engine::SaveFolder::Resolve(
            options_.saveFolder.empty() ? std::nullopt
                                        : std::optional<std::filesystem::path>(options_.saveFolder));
        if (!folder) return folder.status();
        saveFolder_ = *folder;
        ConnectServices(saveFolder_.string());
    }

    // A failed start is kept by the bridge: the SDK then falls back to its inert interface. Once the
    // JVM runs, the same thread warms it up for the SDK's first calls while the rest is built. It
    // starts first: the first frame waits for it, and it needs only the SDK's folder.
    std::future<void> jvmReady, jvmWarm;
    if (options_.jvm) {
        std::promise<void> jvmStarted, jvmWarmedUp;
        jvmReady = jvmStarted.get_future();
        jvmWarm = jvmWarmedUp.get_future();
        jvmStarter_ = std::thread([started = std::move(jvmStarted), warm = std::move(jvmWarmedUp)]() mutable {
            const bool running = static_cast<bool>(sdk::NativeSdkHost::StartJvm());
            started.set_value();
            if (running) {
                sdk::NativeSdkHost::WarmUp();
                engine::JavaVm::DetachCurrentThread();
            }
            warm.set_value();
        });
    }

    if (options_.storage) {
        if (engine::Status s = engine::Storage::Open(saveFolder_); !s)
            engine::Log::Error("stored settings unavailable, progress will not be kept: ", s.message());
        storageOpen_ = true;
    }

    const std::vector<std::filesystem::path> previousRoots = engine::Resources::Roots();
    if (options_.contentRoots.empty())
        SetContentRoots(options_.contentOverlay);
    else
        engine::Resources::SetRoots(options_.contentRoots);
    if (!options_.keepContentCache || engine::Resources::Roots() != previousRoots)
        engine::Resources::ClearCache();

    // The UI's sprites are drawn on the CPU beside the window and GL set-up; nothing reads the atlas
    // before the UI system installs. Without a platform there is nothing to draw beside.
    std::thread atlasPainter;
    if (options_.ui && options_.display != WorldOptions::Display::None)
        atlasPainter = std::thread([] { engine::SpriteAtlas::Instance().Build(); });
    else if (options_.ui)
        engine::SpriteAtlas::Instance().Build();
    if (options_.display != WorldOptions::Display::None) {
        engine::PlatformOptions po;
        po.headless = options_.display == WorldOptions::Display::Headless;
        po.screenshotPath = options_.screenshotPath;
        po.frames = options_.frames > 0 ? options_.frames : 0;
        po.logical = options_.logicalSize;
        if (options_.windowSize) po.window = *options_.windowSize;
        // The offscreen driver is chosen by a screenshot path; one is given even when the owner
        // writes its pictures itself.
        if (options_.display == WorldOptions::Display::Offscreen && po.screenshotPath.empty()) {
            po.screenshotPath =
                (std::filesystem::temp_directory_path() / "shadowstep-offscreen.png").string();
            po.frames = 1 << 30;
        }
        std::string error;
        platform_ = engine::Platform::Create(po, error);
        if (!platform_) {
            if (atlasPainter.joinable()) atlasPainter.join();
            return engine::Status::Error(error);
        }
    }
    if (atlasPainter.joinable()) atlasPainter.join();
    if (platform_) {
        // The SDK hears the application's pause and resume, and measures native adverts on this screen.
        platform_->SetFocusListener([](bool hasFocus) { sdk::NativeSdkHost::ApplicationFocus(hasFocus); });
        sdk::NativeSdkHost::SetScreenHeight(static_cast<float>(options_.logicalSize.y));
    }

    std::unique_ptr<engine::Clock> clock;
    if (options_.clock == WorldOptions::Clock::Manual) {
        auto manual = std::make_unique<engine::ManualClock>();
        manualClock_ = manual.get();
        clock = std::move(manual);
    }
    engine_ = std::make_unique<engine::Engine>(std::move(clock));
    // The game's one scene is scene number 0, which the first flag's setter reloads.
    engine_->SetSceneList({"Main"});
    RegisterAllComponents(engine_->registry());
    if (options_.physics) {
        physics_ = engine::PhysicsWorld::Install(*engine_);
        physics_->SetCollisionMatrix(game::layers::CollisionMatrix());
    }
    engine::PrimitivePoser::SetClipSource(AnimatorClipOf);
    if (platform_) platform_->Attach(*engine_);

    if (options_.ui) {
        engine::UiSystem::Options uo;
        uo.logicalSize = options_.logicalSize;
        if (platform_) {
            uiTextures_ = std::make_unique<engine::RendererTextureSink>(platform_->renderer());
            engine::Platform* platform = platform_.get();
            uo.submit = [platform](const engine::UiDrawList& list) { platform->renderer().SubmitUi(list); };
        } else {
            uiTextures_ = std::make_unique<engine::NullTextureSink>();
        }
        uo.textures = uiTextures_.get();
        ui_ = engine::UiSystem::Install(*engine_, std::move(uo));
        if (platform_) {
            // Typing reaches the text input that has the focus (the module's name form and guide).
            engine::UiSystem* ui = ui_.get();
            platform_->SetTextListeners(
                [ui](const std::string& utf8) { ui->events().ProcessTextInput(utf8); },
                [ui](engine::Platform::EditKey key) {
                    using K = engine::Platform::EditKey;
                    ui->events().ProcessKey(key == K::Backspace ? engine::UiKey::Backspace
                                            : key == K::Return  ? engine::UiKey::Return
                                                                : engine::UiKey::Escape);
                });
        }
        if (platform_) {
            engine::Platform* platform = platform_.get();
            immediateGui_ = engine::ImmediateGui::Install(
                *engine_,
                {[platform](const engine::UiDrawList& list) { platform->renderer().SubmitUi(list); }});
        }
    }
    if (options_.animation) {
        engine::InstallAnimation(*engine_);
        engine::TweenManager::Instance().Install(*engine_);
        ui::InstallWidgetAnimation(*engine_);
    }
    if (options_.audio != WorldOptions::Audio::None) {
        engine::AudioSystem::Install(*engine_, options_.audio == WorldOptions::Audio::Silent);
        audioInstalled_ = true;
    }

    // The first frame's SDK calls wait for the JVM and its warm-up: meanwhile the main thread builds
    // pipelines, one at a time, those of a level's first frame first. The rest are built ahead of
    // frames once the owner says so (see GameApp::Frame); until then each frame builds what it draws.
    if (platform_ && jvmWarm.valid())
        platform_->renderSystem().WarmUpWhile(
            [&jvmWarm] { return jvmWarm.wait_for(std::chrono::seconds(0)) != std::future_status::ready; });
    if (jvmReady.valid()) jvmReady.wait();
    return engine::Status::Ok();
}

void World::TearDown() {
    if (jvmStarter_.joinable()) jvmStarter_.join();
    if (engine_) {
        engine_->Quit();
        engine::TweenManager::Instance().Clear();
        // The statics' objects still exist here; services that own objects let them go with the scene.
        ResetGameStatics();
        // Systems that registered stages leave before the engine that holds the stages.
        immediateGui_.reset();
        ui_.reset();
        engine_.reset();
        manualClock_ = nullptr;
        physics_.reset();
    }
    uiTextures_.reset();
    platform_.reset();
    engine::Screen::SetDrawableSize({1080, 1920});
    engine::Screen::SetLogicalSize({1080, 1920});
    engine::UiSystem::SetLogicalSize({1080, 1920});
    if (audioInstalled_) engine::AudioSystem::Shutdown();
    audioInstalled_ = false;
    engine::PrimitivePoser::SetClipSource(nullptr);
    // Destroying the scene may have made singletons again (a quit hook asking for a service).
    ResetGameStatics();
    engine::TweenManager::Instance().Clear();
    if (storageOpen_) engine::Storage::Close();
    storageOpen_ = false;
    if (!options_.keepContentCache) engine::Resources::ClearCache();
}

}  // namespace app
