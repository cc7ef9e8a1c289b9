// The road of a level through the real program, the real scene and templates and the stand-in native
// SDK, driven by pointer events alone.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "game/base_enemy.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/prefs_keys.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

namespace prefs = game::prefs;

TEST_F(E2eTest, AFirstStartShowsTheMainScreenOfLevelOne) {
    ASSERT_TRUE(StartToMainScreen());
    EXPECT_EQ(game().LevelName(), "Level1");
    EXPECT_TRUE(game().IsOpen("GameUI"));
    EXPECT_EQ(game::PlayerData::Instance().CurLevel(), 1);
    EXPECT_TRUE(game().LevelStarts().empty());
    // Nothing starts play while nobody touches the screen.
    game().Wait(3);
    EXPECT_TRUE(game().IsOpen("MainUI"));
    EXPECT_TRUE(game().LevelStarts().empty());
}

TEST_F(E2eTest, TheFirstTouchStartsPlayAndReportsTheLevelStart) {
    ASSERT_TRUE(StartToMainScreen());
    // The hold has no direction, so the touch alone, without any movement, has to close the main
    // screen and start play.
    ASSERT_TRUE(game().Drive({Hold(kStill, 0.2)}));
    EXPECT_FALSE(game().IsOpen("MainUI"));
    EXPECT_TRUE(game().IsOpen("GameUI"));
    ASSERT_TRUE(game().WaitUntil([&] { return !game().LevelStarts().empty(); }, "LevelStart in the journal"));
    EXPECT_EQ(game().LevelStarts(), std::vector<int>{1});
    // Later touches start nothing again.
    ASSERT_TRUE(game().Drive({Hold(kSouth, 0.1), Lift(0.2), Hold(kStill, 0.1)}));
    // A wrong second report needs time to reach the journal; compared at once, the list could
    // still hold one entry and the check would pass too early.
    game().Wait(0.2);
    EXPECT_EQ(game().LevelStarts(), std::vector<int>{1});
}

TEST_F(E2eTest, ARouteWinsLevelOneTheWinScreenPaysAndLevelTwoLoadsBeforeTheInterstitial) {
    ASSERT_TRUE(StartToMainScreen());
    ASSERT_TRUE(game().Drive(ParseRoute(kLevelOneRoute), [&] { return Won() || Lost(); }));
    // The route can run out shortly before an end screen opens. The wait accepts either outcome,
    // so a capture fails at the next check, which names the place, and not as a timeout.
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of level 1"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    EXPECT_TRUE(game().PlayerWon());
    // The level stands before the colon. After it comes 0 for this win; the capture test below
    // gets 1 for the first capture and 2 for the one after a revive.
    EXPECT_EQ(game().LevelEnds(), std::vector<std::string>{"1:0"});
    EXPECT_EQ(game().Pref(prefs::kCurLevel), 2) << "stored as the win screen opens";

    // Both balances are read after the win and before the tap, so the differences below measure
    // the claim alone.
    const int gold = game().Pref(prefs::kCurGold), gems = game().Pref(prefs::kCurGem);
    game().Wait(0.2);
    ASSERT_TRUE(game().Tap("FinishUI", "AdsBtn"));
    ASSERT_TRUE(game().WaitUntil([&] { return game().Pref(prefs::kCurGem) > gems; }, "the claim's payout"));
    EXPECT_GE(game().Pref(prefs::kCurGem), gems + 1000);
    // The wait above ends on the gems, so this check also requires the gold to be stored no later
    // than they are.
    EXPECT_GT(game().Pref(prefs::kCurGold), gold);
    EXPECT_FALSE(game().Journal("showRewardAd").empty());

    // The screen closes, the next level loads, and only then is the interstitial asked for.
    bool levelTwoFirst = true;
    ASSERT_TRUE(game().WaitUntil(
        [&] {
            // The order has to be sampled inside the poll that first sees the advert request. Once
            // the wait is over, level 2 may have loaded in either order and its name would prove
            // nothing.
            const bool asked = !game().Journal("showInterstitialAd").empty();
            if (asked && game().LevelName() != "Level2") levelTwoFirst = false;
            return asked;
        },
        "the interstitial after the win", 6));
    EXPECT_TRUE(levelTwoFirst) << "the interstitial came before level 2 was loaded";
    EXPECT_EQ(game().LevelName(), "Level2");
    EXPECT_FALSE(game().IsOpen("FinishUI"));
    EXPECT_TRUE(game().IsOpen("MainUI"));
    EXPECT_EQ(game().Journal("showInterstitialAd")[0]["args"][0], "Game_Autoiv");
}

TEST_F(E2eTest, CaughtTheFailScreenRevivesByAdvertAndASecondCaptureRestartsTheLevel) {
    ASSERT_TRUE(StartToMainScreen());
    ASSERT_TRUE(game().Drive(ParseRoute(kIntoTheGuardsView), [&] { return game().PlayerDead(); }));
    ASSERT_TRUE(game().PlayerDead()) << "the guard never caught the player at "
                                     << Describe(game().PlayerPosition());
    ASSERT_TRUE(game().WaitUntil([&] { return Lost(); }, "the fail screen", 3));
    EXPECT_EQ(game().LevelEnds(), std::vector<std::string>{"1:1"});

    game().Wait(0.5);
    ASSERT_TRUE(game().Tap("FailUI", "AdsBtn"));
    ASSERT_TRUE(game().WaitUntil([&] { return !Lost(); }, "the revive"));
    EXPECT_TRUE(game::PlayerData::Instance().HasRevived);
    EXPECT_FALSE(game().PlayerDead());
    EXPECT_EQ(game().LevelName(), "Level1");

    // A revive is not lost to the guard that caught the player: standing still where the capture was,
    // the player stays alive through the grace.
    game().Wait(game::PlayerController::kReviveGraceSeconds - 0.3);
    EXPECT_FALSE(game().PlayerDead()) << "caught again during the revive grace";

    // The player goes on: the joystick moves them again, until the guard catches them once more.
    engine::Ref<game::LevelController> level = game::LevelController::Instance;
    const vec3 revivedAt = game().PlayerPosition();
    const auto dead = [&] { return game().PlayerDead(); };
    ASSERT_TRUE(game().Drive({Hold(kSouth, 0.4)}, dead));
    EXPECT_GT(glm::distance(game().PlayerPosition(), revivedAt), 1.0f)
        << "the revived player does not move (state " << game().PlayerState() << ")";
    // Then straight at the nearest guard, which sees the player again now that the grace is over.
    for (int tries = 0; tries < 3 && !dead(); ++tries) {
        // The search runs anew on each try, since the guard walks on while the player approaches.
        // Empty entries are skipped, and with no living guard the result stays null, which the
        // assertion below stops before it is used.
        game::BaseEnemy* nearest = nullptr;
        for (const auto& e : game::BaseEnemy::AllEnemys)
            if (game::BaseEnemy* g = e.get();
                g &&
                (!nearest || glm::distance(g->transform().position(), game().PlayerPosition()) <
                                 glm::distance(nearest->transform().position(), game().PlayerPosition())))
                nearest = g;
        ASSERT_NE(nearest, nullptr);
        const vec3 at = nearest->transform().position();
        // A guard at x 2, z 9 gives the route ">2.000000,9.000000 L1": walk to where it stood when
        // the try began, then lift the finger for a second. A capture ends the drive early.
        ASSERT_TRUE(
            game().Drive(ParseRoute(">" + std::to_string(at.x) + "," + std::to_string(at.z) + " L1"), dead));
    }
    ASSERT_TRUE(game().WaitUntil([&] { return !level; }, "the restart after the second capture", 4));
    EXPECT_FALSE(Lost()) << "a second capture after a revive restarts at once";
    EXPECT_EQ(game().LevelName(), "Level1");
    ASSERT_TRUE(game().WaitUntil([&] { return game().IsOpen("MainUI"); }, "the main screen again"));
    EXPECT_TRUE(InWidePose()) << "a restart starts from the wide pose, as a first boot does";
    EXPECT_EQ(game().LevelEnds(), (std::vector<std::string>{"1:1", "1:2"}));
    EXPECT_EQ(game::PlayerData::Instance().CurLevel(), 1);
    ASSERT_TRUE(
        game().WaitUntil([&] { return !game().Journal("showInterstitialAd").empty(); }, "the interstitial"));
}

// The JVM and the SDK start once per process, so the first run is a child process of its own, as a
// quit and a new start are.
::testing::AssertionResult WinLevelOneAndClaim(Game& g) {
    // Each step returns its failure instead of asserting, because this runs in the forked child,
    // whose recorded test failures would not reach the parent.
    if (auto r = g.Boot(); !r) return r;
    if (auto r = g.WaitUntil([&] { return g.IsOpen("MainUI") && g.HasPlayer(); }, "the main screen"); !r)
        return r;
    g.Wait(0.3);
    if (auto r =
            g.Drive(ParseRoute(kLevelOneRoute), [&] { return g.IsOpen("FinishUI") || g.IsOpen("FailUI"); });
        !r)
        return r;
    if (auto r = g.WaitUntil([&] { return g.IsOpen("FinishUI"); }, "the win screen"); !r) return r;
    g.Wait(0.2);
    if (auto r = g.Tap("FinishUI", "AdsBtn"); !r) return r;
    // The parent later checks the claimed gems and the stored level, so the run goes on until
    // level 2 is up before it quits.
    return g.WaitUntil([&] { return g.LevelName() == "Level2" && g.IsOpen("MainUI"); }, "level 2", 8);
}

TEST_F(E2eTest, AStartAfterAQuitKeepsTheStoredProgress) {
    // Text still buffered at the fork would be copied into the child and printed a second time by
    // its own flush.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int code = 0;
        {
            // The inner scope destroys the game before the process ends, since _exit runs no
            // destructors.
            Game first(save_.path());
            if (::testing::AssertionResult r = WinLevelOneAndClaim(first); !r) {
                std::fprintf(stderr, "first run: %s\n", r.message());
                code = 1;
            }
            first.Shutdown();
        }
        std::fflush(nullptr);
        // Leaving by _exit keeps the child from returning into the test runner, where it would
        // tear down the fixture and run further tests. It does not flush stdio, hence the flush
        // just before.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit, so that is tested first; a child
    // killed by a signal fails here too.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run failed (its log is above)";

    ASSERT_TRUE(StartToMainScreen(BootSetup{.agentLevel = 0}));
    EXPECT_EQ(game().LevelName(), "Level2");
    EXPECT_EQ(game::PlayerData::Instance().CurLevel(), 2);
    EXPECT_GE(game::PlayerData::Instance().CurGem(), 1000);
    EXPECT_GT(game::PlayerData::Instance().CurGold(), 0);
    EXPECT_EQ(game::PlayerData::Instance().playCounts(), 1);
    // The setup above passes 0, so the 1 expected here is not simply that argument read back.
    EXPECT_EQ(game().Pref(prefs::kCurAgentLevel), 1);
    EXPECT_EQ(game().LevelEnds(), std::vector<std::string>{"1:0"})
        << "the journal goes on in the save folder";
}

}  // namespace
}  // namespace e2e
