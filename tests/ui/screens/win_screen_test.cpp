/*
 * Checks the screen shown after a won level: the level is settled on opening, the reward is
 * claimed by advert or declined, and the skin bar fills towards an offer. Fixtures write level,
 * coins, gems and progress to the preferences first, then a helper opens the screen, and derived
 * fixtures change the starting level or progress. Timed behaviour is tested by waiting to just
 * before and just after the moment it is due. Advert results come later than the tap, so they are
 * awaited with Pump and counted in a journal of calls.
 */
#include <limits>

#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/prefs_keys.h"
#include "game/scene_money_drop_item.h"
#include "game/skin_manager.h"
#include "rewardtasks/mmo_user_data.h"
#include "tests/ui/screens/screen_world.h"
#include "ui/hud/diamond_bar.h"
#include "ui/hud/res_shower.h"
#include "ui/screens/finish_ui.h"
#include "ui/screens/skin_get_ui.h"
#include "ui/widgets/multiple_roller.h"

namespace {

using game::PlayerData;
using ui::FinishUI;

// The base state is level 5 with 500 coins and 10 gems, and the totals expected below build on
// these numbers. A derived fixture sets level_ before calling this Prepare, which writes it out.
class WinScreen : public test::ScreenWorld {
  protected:
    void Prepare() override {
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, level_).ok());
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 500).ok());
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGem, 10).ok());
    }
    // The segment flag is set before the screen opens, so it is already in place when the offer is
    // worked out.
    FinishUI* Win(bool member = false) {
        game::GameManager::Instance->IsMMOUser = member;
        ui::UIManager::Instance().Open("FinishUI");
        return Screen<FinishUI>("FinishUI");
    }
    // The roller held still in the zone of multiplier `m` (needle at local x).
    static void Hold(FinishUI* win, float x) {
        // Zero speed, unlike clearing IsRolling, leaves the roller running: the needle stays put
        // while frames still turn its position into an offer.
        ui::MultipleRoller* r = win->roller.get();
        r->mRollSpeed = 0;
        engine::vec3 p = r->mRctNeedle->localPosition();
        r->mRctNeedle->SetLocalPosition({x, p.y, p.z});
    }
    int level_ = 5;
};

TEST_F(WinScreen, OpeningSettlesTheLevelBeforeAnyPayout) {
    const int plays = PlayerData::Instance().playCounts();
    FinishUI* win = Win();
    ASSERT_NE(win, nullptr);
    // The stored level moves on to 6 as soon as the screen opens, while the screen keeps the won
    // level, 5, for its own texts.
    EXPECT_EQ(PlayerData::Instance().CurLevel(), 6);
    EXPECT_EQ(PlayerData::Instance().playCounts(), plays + 1);
    EXPECT_EQ(win->wonLevel(), 5);
    EXPECT_EQ(LevelEnds(), std::vector<std::string>{"5:0"});
    EXPECT_EQ(Impressions("coin_multiple"), 1);
    EXPECT_TRUE(Journal("review").empty()) << "only the first win asks for a review";
    EXPECT_EQ(win->LevelTxt->text(), "Level 5");
    EXPECT_EQ(win->LevelTxtShadow->text(), "Level 5");
    EXPECT_FALSE(win->NoThanksBtn->gameObject().activeSelf());
    EXPECT_EQ(win->gemCount, 1000);
}

TEST_F(WinScreen, ClaimPaysTheMultipliedRewardOnceAfterTheAdvert) {
    // Capturing starts before the screen opens, so that errors logged at any point of the payout
    // are counted.
    engine::LogCapture log;
    FinishUI* win = Win();
    Hold(win, 250);  // the 1.5 zone on the right of the centre
    Frame();
    // The unmultiplied rewards at this level are 1000 gems and 100 coins, so the 1.5 zone offers
    // 1500 and 150.
    EXPECT_EQ(win->GemBtnTxt->text(), "1500");
    EXPECT_EQ(win->AdsReward->text(), "150");
    Tap(win->AdsBtn.get());
    EXPECT_FALSE(win->roller->IsRolling) << "the needle stops for the advert";
    ASSERT_TRUE(Pump([&] { return win->paid(); }));
    EXPECT_EQ(PlayerData::Instance().CurGem(), 10 + 1500);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 500 + 150);
    EXPECT_TRUE(win->mask->gameObject().activeSelf());
    // The paid coins fly with their change text popping beside the counter, every reference set.
    ui::ResShower* coins = win->cash ? win->cash->mDiamondShower.get() : nullptr;
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(coins->mTxtCurrencyChange.get(), nullptr);
    // The text carries the payout divided by mFlyDelta in whole numbers, not the full 150.
    EXPECT_EQ(coins->mTxtCurrencyChange->text(), "+" + std::to_string(150 / win->cash->mFlyDelta));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ResShower"), 0);
    // Neither another claim nor the decline pays again.
    Tap(win->AdsBtn.get());
    // The handlers are also called directly, because the mask now showing may stop a tap before it
    // reaches them; the guard against a second payout has to hold inside them.
    win->AdsCallback(true);
    win->onNoThanksBtnClicked(nullptr, {});
    Pump([] { return false; }, 100);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 650);
    EXPECT_EQ(PlayerData::Instance().CurGem(), 1510);
    EXPECT_EQ(Journal("showRewardAd").size(), 1u);
}

TEST_F(WinScreen, MultiplierZonesSetTheOffer) {
    FinishUI* win = Win();
    // The cases probe both sides of each limit, measured from the centre: below 70 pays 3 times,
    // from 70 twice, from 190 one and a half times, and from 330 the plain reward. On the right
    // the limit itself already belongs to the lower zone.
    struct Case {
        float x;
        int gems, coins;
    };
    for (Case c :
         {Case{0, 3000, 300}, Case{-69.9f, 3000, 300}, Case{70, 2000, 200}, Case{-189, 2000, 200},
          Case{190, 1500, 150}, Case{-329, 1500, 150}, Case{330, 1000, 100}, Case{-380, 1000, 100}}) {
        Hold(win, c.x);
        win->roller->IsRolling = true;
        Frame();
        EXPECT_EQ(win->gemsOnOffer(), c.gems) << c.x;
        EXPECT_EQ(win->coinsOnOffer(), c.coins) << c.x;
        EXPECT_EQ(win->AdsReward->text(), std::to_string(c.coins)) << c.x;
    }
}

// An odd gem reward times 1.5 has a half: the offer drops it, and pays exactly what it shows.
TEST_F(WinScreen, OneAndAHalfTimesAnOddGemRewardShowsAndPaysTheWholePart) {
    FinishUI* win = Win();
    // Changed after the screen opened, so the frame below has to work out the offer anew: 333
    // times 1.5 is 499.5, shown and paid as 499.
    win->gemCount = 333;
    Hold(win, 250);
    Frame();
    EXPECT_EQ(win->GemBtnTxt->text(), "499");
    Tap(win->AdsBtn.get());
    ASSERT_TRUE(Pump([&] { return win->paid(); }));
    EXPECT_EQ(PlayerData::Instance().CurGem(), 10 + 499);
}

TEST_F(WinScreen, TheWinCountsOnTheRewardTasksDailyLevelRecord) {
    rewardtasks::MMOUserData& tasks = rewardtasks::MMOUserData::Instance();
    // Looks the record up afresh on each call instead of keeping a pointer, since generating a
    // record may change the list it points into.
    auto daily = [&]() -> const rewardtasks::MMOTaskRecord* {
        for (const auto& r : tasks.TaskRecordList())
            if (r.TaskType == rewardtasks::MMOTaskType::DailyLevel) return &r;
        return nullptr;
    };
    // A record is generated just when there is none of this type yet; the test needs one for the
    // win to count on.
    if (!daily()) tasks.GenerateTaskRecord(201);
    ASSERT_NE(daily(), nullptr);
    const std::string key = daily()->RecordKey();
    // The record may already hold a value, so the test checks for a rise of one and not for a
    // fixed number.
    const int before = tasks.GetTaskValue(key);
    Win();
    EXPECT_EQ(tasks.GetTaskValue(key), before + 1);
}

// The needle turns at each bound: it is held there, never carried past, and then heads back.
TEST_F(WinScreen, TheNeedleStopsAtEachBoundAndTurnsBack) {
    FinishUI* win = Win();
    ui::MultipleRoller* r = win->roller.get();
    // The x component is the lower bound of the sweep and y the upper one.
    const engine::vec2 area = r->mRollArea;
    // Heading up just short of the upper bound, then (turned) just short of the lower one; a frame
    // of 0.1 s would carry it 60 units on.
    struct Case {
        float from;
        float bound;
        int turned;
    } cases[] = {{area.y - 1, area.y, -1}, {area.x + 1, area.x, 1}};
    // The order of the cases matters: the first leaves the needle heading down, which is the
    // direction the second needs to run into the lower bound.
    for (const Case& c : cases) {
        engine::vec3 p = r->mRctNeedle->localPosition();
        r->mRctNeedle->SetLocalPosition({c.from, p.y, p.z});
        Frame(0.1);
        EXPECT_FLOAT_EQ(r->mRctNeedle->localPosition().x, c.bound);
        EXPECT_EQ(r->direction(), c.turned);
        Frame(0.05);
        // Half the time of the frame before, now away from the bound: at 600 units per second the
        // needle must be 30 units back inside.
        EXPECT_NEAR(r->mRctNeedle->localPosition().x, c.bound + c.turned * r->mRollSpeed * 0.05f, 1e-3f);
    }
}

TEST_F(WinScreen, NeedleSweepsBetweenItsBoundsAndTurnsAtThem) {
    FinishUI* win = Win();
    ui::MultipleRoller* r = win->roller.get();
    Wait(2.0);
    const float x = r->mRctNeedle->localPosition().x;
    EXPECT_GE(x, r->mRollArea.x);
    EXPECT_LE(x, r->mRollArea.y);
    // 2 s at 600 per second from the centre: up to 380, back down to 380 - (1200 - 380) = -440 -> -380, up.
    EXPECT_EQ(r->direction(), 1);
}

TEST_F(WinScreen, AdvertDeclinedOrNotReadyPaysNothingAndTheNeedleStaysAsItWas) {
    // The advert is shown but closed without a reward, so the callback runs and must pay nothing.
    Script("reward=closed\n");
    FinishUI* win = Win();
    Tap(win->AdsBtn.get());
    Pump([] { return false; }, 200);
    EXPECT_FALSE(win->paid());
    EXPECT_EQ(PlayerData::Instance().CurGold(), 500);
    EXPECT_FALSE(win->roller->IsRolling) << "a declined advert does not restart the needle";

    Script("reward.ready=false\n");
    // Set by hand because the declined advert left the needle stopped; without this the test could
    // not see that an advert that is not ready leaves it rolling.
    win->roller->IsRolling = true;
    const float before = win->roller->mRctNeedle->localPosition().x;
    Tap(win->AdsBtn.get());
    Wait(0.1);
    EXPECT_TRUE(win->roller->IsRolling);
    EXPECT_NE(win->roller->mRctNeedle->localPosition().x, before);
    EXPECT_FALSE(win->paid());
    // Still the one entry from the first half: an advert that is not ready is not even requested.
    EXPECT_EQ(Journal("showRewardAd").size(), 1u);
}

TEST_F(WinScreen, DeclineIsOfferedAfterTwoSecondsPaysOneHundredThenTheNextLevelLoadsBeforeTheInterstitial) {
    // Coins a guard dropped and the player left lying; the decline clears them into their pool.
    game::SceneMoneyDropItem::Pool.clear();
    game::SceneMoneyDropItem::CreateDropItem({30, 0, 30}, 3);
    ASSERT_EQ(engine::FindObjectsOfType<game::SceneMoneyDropItem>().size(), 3u);
    FinishUI* win = Win();
    // The two waits bracket the delay: at 1.9 seconds the button is hidden and at 2.05 it is
    // there.
    Wait(1.9);
    EXPECT_FALSE(win->NoThanksBtn->gameObject().activeSelf());
    Wait(0.15);
    ASSERT_TRUE(win->NoThanksBtn->gameObject().activeSelf());
    Tap(win->NoThanksBtn.get());
    // Checked straight after the tap: the decline pays its 100 coins at once and without an
    // advert, and adds no gems.
    EXPECT_TRUE(win->paid());
    EXPECT_EQ(PlayerData::Instance().CurGold(), 600);
    EXPECT_EQ(PlayerData::Instance().CurGem(), 10);
    EXPECT_TRUE(win->roller->IsRolling) << "declining leaves the needle rolling";
    EXPECT_TRUE(engine::FindObjectsOfType<game::SceneMoneyDropItem>().empty());
    EXPECT_EQ(game::SceneMoneyDropItem::Pool.size(), 3u);
    // Taken before the next level loads, since the static instance changes then; the Ref turns
    // false once the old level is destroyed.
    engine::Ref<game::LevelController> oldLevel = game::LevelController::Instance;
    // A second delay of two seconds, counted from the decline and bracketed in the same way,
    // passes before the screen closes.
    Wait(1.9);
    EXPECT_TRUE(Open("FinishUI"));
    EXPECT_TRUE(Journal("showInterstitialAd").empty());
    Wait(0.15);
    EXPECT_FALSE(Open("FinishUI"));
    // The next level (6) was loaded in the same step that asked for the interstitial.
    EXPECT_TRUE(Open("MainUI"));
    EXPECT_EQ(game::GameManager::Instance->mCurLevel->name(), "Level6");
    ASSERT_TRUE(Pump([&] { return !Journal("showInterstitialAd").empty(); }));
    EXPECT_EQ(Journal("showInterstitialAd")[0]["args"][0], "Game_Autoiv");
    Wait(0.05);
    EXPECT_FALSE(oldLevel);
}

TEST_F(WinScreen, NoInterstitialWhenNoneIsReady) {
    Script("interstitial.ready=false\n");
    FinishUI* win = Win();
    Wait(2.05);
    Tap(win->NoThanksBtn.get());
    Wait(2.05);
    EXPECT_FALSE(Open("FinishUI"));
    // Leaves time for a late request to reach the journal, so that its being empty means
    // something.
    Pump([] { return false; }, 100);
    EXPECT_TRUE(Journal("showInterstitialAd").empty());
}

class WinScreenEarly : public WinScreen {
  protected:
    void Prepare() override {
        // Level 3 is the last of the early levels, where the offer is fixed and the roller is
        // hidden. It is set before the base method writes it to the preferences.
        level_ = 3;
        WinScreen::Prepare();
    }
};

TEST_F(WinScreenEarly, SegmentPlayerClaimsFreeAndIsNeverOfferedTheDecline) {
    FinishUI* win = Win(true);
    EXPECT_FALSE(win->roller->gameObject().activeSelf());
    EXPECT_FALSE(win->playIcon->gameObject().activeSelf());
    EXPECT_EQ(win->GemBtnTxt->text(), "1000");
    // The coin reward here is 200, against 100 at level 5, and no multiplier applies, so a claim
    // brings the totals to 10 + 1000 gems and 500 + 200 coins.
    EXPECT_EQ(win->AdsReward->text(), "200");
    // Well past the two seconds after which other players are offered the decline.
    Wait(2.5);
    EXPECT_FALSE(win->NoThanksBtn->gameObject().activeSelf());
    Tap(win->AdsBtn.get());
    // No Pump comes between the tap and this check: the free claim must pay within the tap itself.
    EXPECT_TRUE(win->paid()) << "no advert for the segment's first three levels";
    EXPECT_EQ(PlayerData::Instance().CurGem(), 1010);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 700);
    EXPECT_TRUE(Journal("showRewardAd").empty());
}

TEST_F(WinScreenEarly, OtherPlayersPayTheFixedOfferWithAnAdvert) {
    FinishUI* win = Win(false);
    EXPECT_FALSE(win->roller->gameObject().activeSelf());
    Tap(win->AdsBtn.get());
    // Right after the tap nothing is paid yet, which shows that the same fixed offer waits for the
    // advert when the player is outside the segment.
    EXPECT_FALSE(win->paid());
    ASSERT_TRUE(Pump([&] { return win->paid(); }));
    EXPECT_EQ(PlayerData::Instance().CurGold(), 700);
    EXPECT_EQ(PlayerData::Instance().CurGem(), 1010);
}

// Counters at their limits stay there rather than wrapping to negative numbers.
class WinScreenAtTheLimits : public WinScreen {
  protected:
    void Prepare() override {
        // Winning adds one to the level, which would overflow from here.
        level_ = std::numeric_limits<int>::max();
        WinScreen::Prepare();
        // Has to follow the base method, which writes 500 to the same key. The decline's 100 coins
        // would go 50 past the largest int, so the total must stop there.
        EXPECT_TRUE(
            engine::PlayerPrefs::SetInt(game::prefs::kCurGold, std::numeric_limits<int>::max() - 50).ok());
        EXPECT_TRUE(
            engine::PlayerPrefs::SetInt(game::prefs::kPlayCounts, std::numeric_limits<int>::max()).ok());
    }
};

TEST_F(WinScreenAtTheLimits, TheLevelCoinsAndPlayCountHoldAtTheLargestNumber) {
    FinishUI* win = Win();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(PlayerData::Instance().CurLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerData::Instance().playCounts(), std::numeric_limits<int>::max());
    // Waits for the decline button, whose fixed payout is what pushes the coins over the limit.
    Wait(2.05);
    Tap(win->NoThanksBtn.get());
    EXPECT_EQ(PlayerData::Instance().CurGold(), std::numeric_limits<int>::max());
}

class WinScreenFirst : public WinScreen {
  protected:
    void Prepare() override {
        level_ = 1;
        WinScreen::Prepare();
    }
};

TEST_F(WinScreenFirst, FirstWinAsksForTheReviewOnce) {
    Win();
    EXPECT_EQ(PlayerData::Instance().CurLevel(), 2);
    // Time for a second request to arrive, so that the size check can catch a repeated one.
    Pump([] { return false; }, 50);
    EXPECT_EQ(Journal("review").size(), 1u);
}

class WinScreenSkinBar : public WinScreen {
  protected:
    void Prepare() override {
        WinScreen::Prepare();
        EXPECT_TRUE(engine::PlayerPrefs::SetFloat(game::prefs::kCurSkinProgress, progress_).ok());
    }
    // A win adds a fifth, so this start takes a single step to a full bar: 0.8 + 0.2 = 1.
    float progress_ = 0.8f;
};

TEST_F(WinScreenSkinBar, TheBarStepsAfterHalfASecondAndAFullBarOffersALockedSkin) {
    FinishUI* win = Win();
    EXPECT_FLOAT_EQ(win->SkinUnlockProgress->fillAmount(), 0.8f);
    EXPECT_EQ(win->SkinUnlockProgressTxt->text(), "80%");
    // The waits add up to 0.45, 0.55 and 1.4 seconds: before the step, just after it, and after
    // the bar's fill has ended, when the offer opens.
    Wait(0.45);
    EXPECT_FLOAT_EQ(PlayerData::Instance().CurSkinProgress(), 0.8f);
    Wait(0.1);
    EXPECT_FLOAT_EQ(PlayerData::Instance().CurSkinProgress(), 1.0f);
    EXPECT_FALSE(Open("SkinGetUI"));
    Wait(0.85);
    ASSERT_TRUE(Open("SkinGetUI"));
    auto* reveal = Screen<ui::SkinGetUI>("SkinGetUI");
    EXPECT_FALSE(game::SkinManager::Instance().IsSkinUnlocked(reveal->skin()));
    EXPECT_EQ(PlayerData::Instance().GetSkin(), reveal->skin()) << "the offered skin is pending";
    // The stored progress starts over at the offer, while the bar on this screen stays full.
    EXPECT_EQ(PlayerData::Instance().CurSkinProgress(), 0.0f);
    EXPECT_FLOAT_EQ(win->SkinUnlockProgress->fillAmount(), 1.0f);
    EXPECT_EQ(win->SkinUnlockProgressTxt->text(), "100%");
}

TEST_F(WinScreenSkinBar, TheNativeAdvertShowsAtOpeningWhenReadyAndGoesAtTheSkinOfferAndAtTheClose) {
    FinishUI* win = Win();
    ASSERT_TRUE(Pump([&] { return !Journal("showNativeAd").empty(); }));
    EXPECT_EQ(Journal("showNativeAd")[0]["args"][0], "stage_success_native");
    EXPECT_TRUE(Journal("removeNativeAd").empty());
    // Long enough for the half-second step and the fill after it, so the skin offer is open and
    // has taken the native advert down.
    Wait(1.4);
    ASSERT_TRUE(Open("SkinGetUI"));
    ASSERT_TRUE(Pump([&] { return Journal("removeNativeAd").size() == 1; })) << "removed at the skin offer";
    ui::UIManager::Instance().Close("SkinGetUI");
    // Together with the 1.4 seconds above this passes the two-second mark, so the decline button
    // is showing.
    Wait(0.7);
    ASSERT_TRUE(win->NoThanksBtn->gameObject().activeSelf());
    Tap(win->NoThanksBtn.get());
    Wait(2.1);
    EXPECT_FALSE(Open("FinishUI"));
    ASSERT_TRUE(Pump([&] { return Journal("removeNativeAd").size() == 2; })) << "removed again at the close";

    // No native advert ready: none is shown, and the close still removes.
    Script("native.ready=false\n");
    // From 0 the next win steps to 0.2 and opens no skin offer, so the third removal can come from
    // the close alone.
    EXPECT_TRUE(engine::PlayerPrefs::SetFloat(game::prefs::kCurSkinProgress, 0.0f).ok());
    win = Win();
    Wait(2.1);
    Tap(win->NoThanksBtn.get());
    Wait(2.1);
    EXPECT_FALSE(Open("FinishUI"));
    ASSERT_TRUE(Pump([&] { return Journal("removeNativeAd").size() == 3; }));
    EXPECT_EQ(Journal("showNativeAd").size(), 1u);
}

// The application ended between the step and the end of the fill: the next win steps on from there.
TEST_F(WinScreenSkinBar, ProgressAlreadyFullAtOpeningStepsAgainAndOffersAtTheEndOfTheFill) {
    // Replaces the fixture's 0.8 before the screen opens and reads it.
    EXPECT_TRUE(engine::PlayerPrefs::SetFloat(game::prefs::kCurSkinProgress, 1.0f).ok());
    FinishUI* win = Win();
    EXPECT_FLOAT_EQ(win->SkinUnlockProgress->fillAmount(), 1.0f);
    Wait(0.55);
    EXPECT_FLOAT_EQ(PlayerData::Instance().CurSkinProgress(), 1.2f) << "stored as is, not capped";
    EXPECT_FALSE(Open("SkinGetUI"));
    // The step to 1.2 does not open the offer; as with a bar that has just become full, it waits
    // for the end of the fill.
    Wait(0.85);
    EXPECT_TRUE(Open("SkinGetUI"));
    EXPECT_EQ(PlayerData::Instance().CurSkinProgress(), 0.0f);
}

TEST_F(WinScreenSkinBar, EverySkinUnlockedHidesTheBarAndLeavesTheProgress) {
    // Done before the win, so that the screen finds no locked skin left to offer when it opens.
    for (const std::string& skin : game::SkinManager::Instance().SkinList)
        game::SkinManager::Instance().UnlockSkin(skin);
    FinishUI* win = Win();
    EXPECT_FALSE(win->SkinRoot->gameObject().activeSelf());
    // Past both the half-second step and the moment an offer would open, so unchanged progress
    // means the step was skipped and not merely late.
    Wait(2.0);
    EXPECT_FLOAT_EQ(PlayerData::Instance().CurSkinProgress(), 0.8f);
    EXPECT_FALSE(Open("SkinGetUI"));
}

TEST_F(WinScreenSkinBar, FiveStepsOfAFifthReachExactlyOne) {
    EXPECT_TRUE(engine::PlayerPrefs::SetFloat(game::prefs::kCurSkinProgress, 0.0f).ok());
    for (int i = 0; i < 5; ++i) {
        FinishUI* win = Win();
        // Each round lasts past the step at 0.5 seconds but ends before the fill does. In the
        // fifth round an offer would otherwise open and put the progress back to 0.
        Wait(0.55);
        // Called directly to close the screen, without waiting two seconds for the decline button.
        win->NoThanksCloseUI();
        Wait(0.05);
    }
    // EXPECT_EQ allows no rounding tolerance, so five float additions that ended a hair below 1
    // would fail here.
    EXPECT_EQ(PlayerData::Instance().CurSkinProgress(), 1.0f);
}

}  // namespace
