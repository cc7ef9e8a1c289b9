// The skin reveal that a win opens, and the next level that waits for it.
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage.h"
#include "game/player_data.h"
#include "game/prefs_keys.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

namespace prefs = game::prefs;

// Level 3 won with the skin bar one step from full and coins for several upgrades. The claim is
// taken at once, so the win screen's close comes due while the reveal it opened is still up. The
// reveal is dealt with over the win screen: the next level and its main screen, whose upgrade button
// lies right under the reveal's "No, thanks", come only after it has closed.
TEST_F(E2eTest, TheSkinRevealsNoThanksClosesItBeforeTheNextLevelAndSpendsNothing) {
    constexpr int kCoins = 2000;
    ASSERT_TRUE(engine::Storage::Open(save_.path()).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetFloat(prefs::kCurSkinProgress, 0.8f).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(prefs::kCurGold, kCoins).ok());
    engine::Storage::Close();
    ASSERT_TRUE(StartToMainScreen({.seed = 1, .agentLevel = 1, .level = 3}));
    ASSERT_TRUE(game().Drive(ParseRoute(">-3,4 >-6.5,6 >-6.6,10.2 @340:1.0 L1.2 >-5,28.5"),
                             [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of level 3"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    game().Wait(0.2);
    ASSERT_TRUE(game().Tap("FinishUI", "AdsBtn"));
    ASSERT_TRUE(game().WaitUntil([&] { return game().IsOpen("SkinGetUI"); }, "the skin reveal"));
    ASSERT_TRUE(
        game().WaitUntil([&] { return game().Pref(prefs::kCurGold) > kCoins; }, "the claim's payout"));
    // Well past the win screen's close delay: still the reveal over the win screen, on level 3.
    game().Wait(3);
    EXPECT_TRUE(game().IsOpen("SkinGetUI"));
    EXPECT_TRUE(game().IsOpen("FinishUI"));
    EXPECT_FALSE(game().IsOpen("MainUI"));
    EXPECT_EQ(game().LevelName(), "Level3");

    const int coins = game().Pref(prefs::kCurGold);
    const std::string pending = game::PlayerData::Instance().GetSkin();
    ASSERT_NE(pending, prefs::kNoPendingSkin);
    ASSERT_TRUE(game().Tap("SkinGetUI", "CloseBtn"));
    ASSERT_TRUE(game().WaitUntil([&] { return game().IsOpen("MainUI") && game().LevelName() == "Level4"; },
                                 "level 4's main screen"));
    game().Wait(0.5);
    EXPECT_FALSE(game().IsOpen("SkinGetUI"));
    EXPECT_EQ(game().Pref(prefs::kCurGold), coins) << "no coins spent by the tap on the reveal";
    EXPECT_EQ(game().Pref(prefs::kCurAgentLevel), 1);
    EXPECT_EQ(game::PlayerData::Instance().GetSkin(), pending) << "declined, the skin stays pending";
    EXPECT_EQ(game().Journal("showRewardAd").size(), 1u) << "only the win's claim asked for an advert";
    EXPECT_FALSE(game().Journal("showInterstitialAd").empty()) << "the win's close went on as before";
}

}  // namespace
}  // namespace e2e
