#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/registration.h"
#include "app/world.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/ui_system.h"
#include "game/coroutine_tool.h"
#include "game/gameplay_registration.h"
#include "game/music_manager.h"
#include "game/register_game_components.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"
#include "ui/register_ui_screens.h"
#include "ui/screens/ui_manager.h"

namespace test {

// A headless world on a manual clock with fresh stored settings and the shipped content (or the given
// content roots), with the UI installed on a logical screen of 1080 x 1920. Frames advance the clock by
// `dt` each.
class GameWorld {
  public:
    explicit GameWorld(std::vector<std::filesystem::path> roots = {}) {
        app::WorldOptions o;
        o.contentRoots = std::move(roots);
        world_ = MakeWorld(std::move(o), save_.path());
        engine_ = &world_->engine();
        clock_ = world_->manualClock();
        ui_ = world_->ui();
    }

    static std::filesystem::path ContentDir() { return ShippedContent(); }
    static std::filesystem::path GeneratedDir() { return GeneratedContent(); }

    void Frame(double dt = 1.0 / 60) { world_->Step(dt); }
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
    engine::UiSystem& ui() { return *ui_; }
    // Pointer input as the platform delivers it to the UI; true when the UI took it.
    bool Press(engine::vec2 p, int id = 0) {
        return Pointer(engine::EventSystem::PointerInput::Kind::Down, p, id);
    }
    bool Move(engine::vec2 p, int id = 0) {
        return Pointer(engine::EventSystem::PointerInput::Kind::Move, p, id);
    }
    bool Release(engine::vec2 p, int id = 0) {
        return Pointer(engine::EventSystem::PointerInput::Kind::Up, p, id);
    }
    engine::ManualClock& clock() { return *clock_; }
    const TempFolder& save() const { return save_; }

  private:
    bool Pointer(engine::EventSystem::PointerInput::Kind kind, engine::vec2 p, int id) {
        return ui_->HandlePointer({kind, id, p});
    }
    TempFolder save_;
    std::unique_ptr<app::World> world_;
    engine::Engine* engine_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
};

}  // namespace test
