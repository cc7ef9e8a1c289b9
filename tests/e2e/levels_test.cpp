// Every shipped level won by its own route of joystick input, from the first touch to the win screen.
// Each route fixes the seed and the character level, so the weapon points draw the same weapons.
#include "engine/input/floating_joystick.h"
#include "engine/render/camera.h"
#include "game/base_enemy.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/level_routes.h"
#include "tests/support/shipped_levels.h"
#include "ui/screens/game_ui.h"

namespace e2e {
namespace {

class LevelWin : public E2eTest, public ::testing::WithParamInterface<LevelRoute> {};

TEST_P(LevelWin, ItsRouteReachesTheWinScreen) {
    const LevelRoute& r = GetParam();
    ASSERT_TRUE(StartToMainScreen({.seed = r.seed, .agentLevel = r.agentLevel, .level = r.level}));
    ASSERT_EQ(game().LevelName(), "Level" + std::to_string(r.level));
    ASSERT_TRUE(game().Drive(ParseRoute(r.route), [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of the level"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    EXPECT_EQ(game().LevelStarts(), std::vector<int>{r.level});
    EXPECT_EQ(game().LevelEnds(), std::vector<std::string>{std::to_string(r.level) + ":0"});
}

TEST_P(LevelWin, TheMainScreenAfterTheWinShowsTheNextLevelInItsWidePose) {
    const LevelRoute& r = GetParam();
    ASSERT_TRUE(StartToMainScreen({.seed = r.seed, .agentLevel = r.agentLevel, .level = r.level}));
    EXPECT_TRUE(InWidePose()) << "at first boot";
    ASSERT_TRUE(game().Drive(ParseRoute(r.route), [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of the level"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    game().Wait(0.2);
    ASSERT_TRUE(game().Tap("FinishUI", "AdsBtn"));
    const std::string next = "Level" + std::to_string(r.level % test::ShippedLevelCount() + 1);
    ASSERT_TRUE(
        game().WaitUntil([&] { return game().LevelName() == next && game().IsOpen("MainUI"); }, next, 8));
    game().Wait(0.3);
    EXPECT_TRUE(InWidePose()) << "on " << next << "'s main screen after the win";
}

// A wait in a route (a lift of the finger for a second or more) is where the player times a guard's
// round by watching it, so the nearest living guard must be on screen through most of each wait.
TEST_P(LevelWin, FromEveryWaitOfItsRouteTheGuardItWaitsForIsOnScreen) {
    const LevelRoute& r = GetParam();
    ASSERT_TRUE(StartToMainScreen({.seed = r.seed, .agentLevel = r.agentLevel, .level = r.level}));
    struct Wait {
        int frames = 0, seen = 0, looks = 0;
        vec3 at{0};
        std::string missed;
    };
    std::vector<Wait> waits;
    bool lifted = false;
    const auto look = [&](Wait& w) {
        game::CameraFollow* follow = game::CameraFollow::Instance.get();
        engine::Camera* cam = follow ? follow->GetComponent<engine::Camera>() : nullptr;
        if (!cam) return;
        const vec3 p = game().PlayerPosition();
        game::BaseEnemy* nearest = nullptr;
        for (const auto& e : game::BaseEnemy::AllEnemys)
            if (game::BaseEnemy* g = e.get();
                g && (!nearest || glm::distance(g->transform().position(), p) <
                                      glm::distance(nearest->transform().position(), p)))
                nearest = g;
        if (!nearest) return;
        const vec3 v = cam->WorldToViewportPoint(nearest->transform().position() + vec3(0, 1, 0));
        const bool on = v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
        ++w.looks;
        w.seen += on;
        if (!on && w.missed.empty())
            w.missed = nearest->gameObject().name() + " at " + Describe(nearest->transform().position());
    };
    const auto watch = [&] {
        ui::GameUI* screen = ui::GameUI::Instance.get();
        game::LevelController* level = game::LevelController::Instance.get();
        const bool up =
            screen && screen->Handler && level && level->IsGameStart && !screen->Handler->pressed();
        if (up && !lifted) {
            waits.emplace_back();
            waits.back().at = game().PlayerPosition();
        }
        lifted = up;
        if (up && waits.back().frames++ % 15 == 0) look(waits.back());
        return Won() || Lost();
    };
    ASSERT_TRUE(game().Drive(ParseRoute(r.route), watch));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    for (size_t i = 0; i < waits.size(); ++i) {
        const Wait& w = waits[i];
        if (w.frames < 60) continue;  // a short lift presses a switch or drops the key; nothing is timed
        EXPECT_GE(w.seen * 2, w.looks)
            << "the wait at " << Describe(w.at) << ": the nearest guard is on screen in " << w.seen << " of "
            << w.looks << " looks (first missed: " << w.missed << ")";
    }
}

// Every shipped level has its route, and no route names a level that is not shipped.
TEST(LevelRoutes, EveryShippedLevelHasOne) {
    const int levels = test::ShippedLevelCount();
    ASSERT_GT(levels, 0) << "the main scene names no CurMaxLevel";
    std::vector<int> routed;
    for (const LevelRoute& r : kLevelRoutes) routed.push_back(r.level);
    std::vector<int> shipped;
    for (int n = 1; n <= levels; ++n) shipped.push_back(n);
    EXPECT_EQ(routed, shipped) << "add a winning route for each new level, in level order";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelWin, ::testing::ValuesIn(kLevelRoutes),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace e2e
