// Every shipped level won by its own route of joystick input, from the first touch to the win screen.
// Each route fixes the seed and the character level, so the weapon points draw the same weapons.
#include "engine/input/floating_joystick.h"
#include "engine/render/camera.h"
#include "game/base_enemy.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/shipped_levels.h"
#include "ui/screens/game_ui.h"

namespace e2e {
namespace {

struct LevelRoute {
    int level;
    uint64_t seed;
    int agentLevel;
    const char* route;
};

void PrintTo(const LevelRoute& r, std::ostream* os) {
    *os << "level " << r.level;
}

// Each route waits where it is safe (still, hidden or out of earshot) for the gap the guards leave.
const LevelRoute kRoutes[] = {
    {1, 1, 1, kLevelOneRoute},
    // Into the crate by the west door while both guards are far; knife the first guard as it turns
    // east there and hide again; cross to the crate by the second guard's turn while it is east and
    // knife it likewise; then the crate inside the north door, the third guard from behind, the exit.
    {2, 1, 1,
     ">-4,5 >-5,5.5 L0.9 >-6.5,11.4 L6.4 >-4,13 L0.3 >-6.5,11.3 L5.1 >-7,16.7 L5.4 >-3.5,17.5 L0.5 "
     ">5,18.5 >6.3,21.7 L3.2 >4,24.5 L0.5 >-5.5,26 >-5.5,28.5"},
    // Along the camouflage wall past the watcher, wait on its far end until the patroller walks east.
    {3, 1, 1, ">-3,4 >-6.5,6 >-6.6,10.2 @340:1.0 L1.2 >-5,28.5"},
    // Knife the first guard from the crate at its lane's west end; wait behind the wall west of the
    // north door, beyond the second guard's hearing, until it walks the loop's far side, then hide in
    // the crate by its corner and knife it as it walks west; free the three hostages and lead them out.
    {4, 1, 1,
     ">3.5,4.5 >0,9 L3.3 >-1,10.5 >-7,14.5 L5.9 >-4.5,15 L0.5 >3,18 L0.8 >5,22.5 >3,27 L5.5 >-1,25.5 "
     "L0.5 >7.1,29.8 L0.1 >6,23 >7.1,20 L0.1 >1,12 >0,9 >-7.1,8 L0.1 >0,9 >1,12 >5.5,21 >4,24 >-5.5,27 "
     ">-5.5,30.5"},
    // Up the east wall past the back-to-back sentries' fans for the key, back through the first room,
    // up the west wall and along the lock room's south wall, out of the third sentry's fan, to the lock.
    {5, 1, 1,
     ">5,4.5 >7.3,9 >7.3,11 >8.4,12 >8.4,21 L0.1 >8.4,12 >7.3,11 >7.3,9 >5,4.5 >-5,4.5 >-7.8,9 >-7.8,11 "
     ">-8.4,12 >-8.4,21 >-7.4,22.6 >-6,22.6 >4.5,22.6 >5,27.6 >5,30.5"},
    // Crawl under the camera and knife the first guard from the corridor's mouth as it walks east; knife
    // the second from the crate south of its lane as it walks west; wait out a lap in the crate south of
    // the loop, knife its guard turning north, then hide by the last lane's east end until it turns west.
    {6, 1, 1,
     ">5,3 >0,3.5 >0,14.3 L3.3 >1.6,15.4 L0.3 >-3.5,16.5 L5.5 >-3.8,18 L1 >0.5,15 >5,20.5 L15.7 >6.5,23.5 "
     "L2.6 >4.4,29.9 L3.3 >-1,28.8 L1.5 >-5.5,27 >-5.5,30.5"},
    // Knife the hall guard from behind as it walks north; wait behind the wall south of the north-east
    // door until the room's guard has turned its back, step into the doorway and knife it; then free
    // the four hostages (north-east, north-west, south-west, south-east) past the door switch and out.
    {7, 1, 1,
     ">0.5,7 >0.2,9 L1 >2.5,14 >3.3,22 >3.45,24.85 L4.65 N0.08 L1 >3,26 >5,26 >8.3,22.3 L0.1 >5,26 >3,26 "
     ">-3,24 >-5,24 >-7.8,25 L0.1 >-5,24 >-2,22 >-2,13 >-5,12 >-7.8,12.5 L0.1 >-5,12 >-2,11 >-2,5.5 L0.1 "
     ">0,8 >3,10.5 >5,10.5 >7.8,13.3 L0.1 >5,10.5 >3,10.5 >0,14 >0,30 >0,32.5"},
    // Weaponless: along the south wall while the first patroller walks east, up the camouflage walls, still
    // on them until the second patroller walks east; into the key room, out to the crawl while it walks the
    // east end again; crawl under the camera, then east, out of the last sentry's fan, to the lock.
    {8, 1, 1,
     ".2.2 >-1,1.8 >-6.5,2.5 >-9.4,7.5 >-10,12.5 >-10,18.4 L5 >-5.1,20 >-3.6,22.8 >-3.4,25 >-6,25.3 "
     ">-9,28 L5.7 >-3.4,25.3 >0,25.3 >0,30.6 >3,32 >6,35.8 >6,38.5"},
};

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
    for (const LevelRoute& r : kRoutes) routed.push_back(r.level);
    std::vector<int> shipped;
    for (int n = 1; n <= levels; ++n) shipped.push_back(n);
    EXPECT_EQ(routed, shipped) << "add a winning route for each new level, in level order";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelWin, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace e2e
