// With no Java runtime the SDK bridge falls back to the inert interface: the game starts as after a
// failed initialisation, and adverts never answer. The whole road still plays. (CTest runs this
// program with SHADOWSTEP_JVM naming a library that does not exist.)
#include <filesystem>

#include "game/player_data.h"
#include "game/prefs_keys.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

namespace prefs = game::prefs;

TEST_F(E2eTest, WithNoJvmLevelOneIsWonAndDeclinedAndLevelTwoFollows) {
    ASSERT_TRUE(StartToMainScreen());
    EXPECT_EQ(game().LevelName(), "Level1");
    ASSERT_TRUE(game().Drive(ParseRoute(kLevelOneRoute), [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of level 1"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    EXPECT_EQ(game().Pref(prefs::kCurLevel), 2);

    // The claim asks for an advert that never answers: nothing is paid.
    const int gold = game().Pref(prefs::kCurGold), gems = game().Pref(prefs::kCurGem);
    game().Wait(0.2);
    ASSERT_TRUE(game().Tap("FinishUI", "AdsBtn"));
    game().Wait(1.0);
    EXPECT_EQ(game().Pref(prefs::kCurGem), gems);
    EXPECT_TRUE(game().IsOpen("FinishUI"));
    // The decline is offered after two seconds, pays its coins, and the next level loads.
    ASSERT_TRUE(game().WaitUntil([&] { return game().NodeCentre("FinishUI", "NoThanksBtn").has_value(); },
                                 "the decline button", 3));
    ASSERT_TRUE(game().Tap("FinishUI", "NoThanksBtn"));
    EXPECT_EQ(game().Pref(prefs::kCurGold), gold + 100);
    ASSERT_TRUE(game().WaitUntil([&] { return game().LevelName() == "Level2" && game().IsOpen("MainUI"); },
                                 "level 2", 4));
    EXPECT_FALSE(std::filesystem::exists(save_ / "sdk-events.jsonl")) << "no native SDK, no journal";
}

TEST_F(E2eTest, WithNoJvmTheReviveNeverAnswersAndTheDeclineRestarts) {
    ASSERT_TRUE(StartToMainScreen());
    ASSERT_TRUE(game().Drive(ParseRoute(kIntoTheGuardsView), [&] { return game().PlayerDead(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Lost(); }, "the fail screen", 3));
    ASSERT_TRUE(game().Tap("FailUI", "AdsBtn"));
    game().Wait(1.0);
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(game::PlayerData::Instance().HasRevived);
    EXPECT_TRUE(game().PlayerDead());
    ASSERT_TRUE(game().WaitUntil([&] { return game().NodeCentre("FailUI", "NothanksBtn").has_value(); },
                                 "the decline button", 3));
    ASSERT_TRUE(game().Tap("FailUI", "NothanksBtn"));
    ASSERT_TRUE(
        game().WaitUntil([&] { return game().IsOpen("MainUI") && game().HasPlayer(); }, "the restart", 3));
    EXPECT_FALSE(Lost());
    EXPECT_EQ(game().LevelName(), "Level1");
    EXPECT_FALSE(game().PlayerDead());
    EXPECT_EQ(game::PlayerData::Instance().CurLevel(), 1);
}

}  // namespace
}  // namespace e2e
