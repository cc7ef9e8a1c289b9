#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.h"
#include "game/camera_follow.h"
#include "game/level_camera.h"
#include "game/level_controller.h"
#include "tests/e2e/e2e_game.h"
#include "tests/e2e/level_routes.h"
#include "tests/support/temp_folder.h"

namespace e2e {

// Level 1 round the knife to the west door, then into the lane to stand in the way of the guard
// walking back west.
inline const char* const kIntoTheGuardsView = ">2,9 >-7,10.5 L4 >-7,18 L4";

// Whether the main camera stands still in the loaded level's wide pose, the one a first boot
// shows it from: the level's own framing, or else the camera's start-up pose.
inline ::testing::AssertionResult InWidePose() {
    game::CameraFollow* cam = game::CameraFollow::Instance.get();
    game::LevelController* level = game::LevelController::Instance.get();
    if (!cam || !level) return ::testing::AssertionFailure() << "no camera or no level";
    const game::LevelCamera* framing = level->gameObject().GetComponentInChildren<game::LevelCamera>(true);
    const engine::vec3 want = framing ? framing->transform().position() : cam->mainPosition();
    const engine::quat wantRot = framing ? framing->transform().rotation() : cam->mainRotation();
    const engine::vec3 at = cam->transform().position();
    const float turn = glm::angle(cam->transform().rotation() * glm::inverse(wantRot));
    if (cam->Following || glm::distance(at, want) > 1e-3f || turn > 1e-3f)
        return ::testing::AssertionFailure()
               << "camera at " << Describe(at) << (cam->Following ? " following" : "") << ", turned " << turn
               << " rad from the wide pose at " << Describe(want);
    return ::testing::AssertionSuccess();
}

// One program on a fresh save folder.
class E2eTest : public ::testing::Test {
  protected:
    E2eTest() : game_(std::make_unique<Game>(save_.path())) {}

    // Boots and waits for the main screen over a loaded level with its player, then a moment more:
    // a player's first touch comes after the screen has shown.
    ::testing::AssertionResult StartToMainScreen(const BootSetup& setup = {}) {
        if (::testing::AssertionResult r = game().Boot(setup); !r) return r;
        if (::testing::AssertionResult r =
                game().WaitUntil([this] { return game().IsOpen("MainUI") && game().HasPlayer(); },
                                 "the main screen over a loaded level");
            !r)
            return r;
        game().Wait(0.3);
        return ::testing::AssertionSuccess();
    }
    bool Won() { return game().IsOpen("FinishUI"); }
    bool Lost() { return game().IsOpen("FailUI"); }
    Game& game() { return *game_; }

    test::TempFolder save_;
    std::unique_ptr<Game> game_;
};

}  // namespace e2e
