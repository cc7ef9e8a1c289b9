#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/registration.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "game/coroutine_tool.h"
#include "game/gameplay_registration.h"
#include "game/music_manager.h"
#include "game/register_game_components.h"
#include "tests/support/temp_folder.h"
#include "ui/register_ui_screens.h"
#include "ui/screens/ui_manager.h"

namespace test {

// A headless world on a manual clock with fresh stored settings and the shipped content (or the given
// content roots). Frames advance the clock by `dt` each.
class GameWorld {
  public:
    explicit GameWorld(std::vector<std::filesystem::path> roots = {}) {
        engine::Storage::Open(save_.path());
        if (roots.empty()) roots = {ContentDir(), GeneratedDir()};
        engine::Resources::ClearCache();
        engine::Resources::SetRoots(std::move(roots));
        auto clock = std::make_unique<engine::ManualClock>();
        clock_ = clock.get();
        engine_ = std::make_unique<engine::Engine>(std::move(clock));
        app::RegisterAllComponents(engine_->registry());
        physics_ = engine::PhysicsWorld::Install(*engine_);
        engine::InstallAnimation(*engine_);
        game::CoroutineTool::ResetInstance();
        game::MusicManager::ResetInstance();
        ui::UIManager::SetInstance(nullptr);
    }
    ~GameWorld() {
        ui::UIManager::SetInstance(nullptr);
        game::CoroutineTool::ResetInstance();
        game::MusicManager::ResetInstance();
        engine_.reset();
        physics_.reset();
        engine::Storage::Close();
        engine::Resources::ClearCache();
    }

    static std::filesystem::path ContentDir() {
        return std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content";
    }
    // The build's generated content (synthesised sounds).
    static std::filesystem::path GeneratedDir() {
        return std::filesystem::path(SHADOWSTEP_BUILD_DIR) / "content";
    }

    void Frame(double dt = 1.0 / 60) {
        clock_->Advance(dt);
        engine_->Frame();
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Runs frames until `done` holds, giving the native SDK's own thread time to answer between them.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& clock() { return *clock_; }
    const TempFolder& save() const { return save_; }

  private:
    TempFolder save_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
};

}  // namespace test
