#pragma once
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "tests/game/game_world.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"

namespace hud_test {

// The shipped scene started on the inert SDK up to the loaded level with its screens, the game world's
// UI system on the logical 1080x1920 screen, and a camera on the scene's main camera object.
class HudWorld {
  public:
    // False when the level or its screens did not come up.
    bool Start() {
        if (!world_.engine().LoadSceneNow("Main")) return false;
        engine::GameObject* camObject = engine::FindGameObject("Main Camera");
        if (!camObject) return false;
        camera_ = camObject->GetComponent<engine::Camera>();
        if (!camera_) camera_ = camObject->AddComponent<engine::Camera>();
        if (!world_.FramesUntil([] { return ui::GameUI::Instance && game::LevelController::Instance; }))
            return false;
        world_.Frame();
        world_.ui().Flush();
        return true;
    }
    test::GameWorld& world() { return world_; }
    engine::Camera& camera() { return *camera_; }
    void Flush() { world_.ui().Flush(); }

  private:
    test::GameWorld world_;
    engine::Camera* camera_ = nullptr;
};

}  // namespace hud_test
