/*
 * Plays a lost level from the guard's capture to the fail screen and through its ways out:
 * reviving by advert, declining, or restarting. Caught() brings a test to the open screen, Wait
 * moves the game's time through the countdown, and Pump waits for adverts to be requested or
 * answered. Script sets how the next adverts behave, and the journal shows which were asked for.
 * Global state such as the revive flag, the player and the current level ties the steps together,
 * so the tests check it before and after the restart.
 */
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/cage.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/prefs_keys.h"
#include "game/scene_money_drop_item.h"
#include "tests/ui/screens/screen_world.h"
#include "ui/screens/fail_ui.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/popup_tips_panel.h"

namespace {

using game::PlayerController;
using game::PlayerData;
using ui::FailUI;

class FailScreen : public test::ScreenWorld {
  protected:
    void Prepare() override {
        // Level, gold and gems get three different values, so a label bound to the wrong one shows
        // up in the countdown test.
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, 4).ok());
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 321).ok());
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGem, 12).ok());
    }
    // A guard's capture: the fail screen opens 2 s later.
    FailUI* Caught() {
        PlayerController* p = PlayerController::Instance.get();
        EXPECT_NE(p, nullptr);
        // EXPECT_NE records a failure and carries on, and ASSERT_NE cannot be used in a function
        // that returns a value, so the null case has to leave here.
        if (!p) return nullptr;
        p->OnCaughtByEnemy();
        // The extra 0.05 s passes the delay safely and uses up hardly any of the countdown.
        Wait(2.05);
        return Screen<FailUI>("FailUI");
    }
};

TEST_F(FailScreen, CountdownDrainsTheHeartShowsTheDeclineAtTwoSecondsAndAsksForTheAdvertAtFive) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    // The number before the colon is the level. The code after it is 1 when the fail screen opens
    // and 2 when the level is restarted.
    EXPECT_EQ(LevelEnds(), std::vector<std::string>{"4:1"});
    EXPECT_EQ(Impressions("failure_reborn"), 1);
    EXPECT_EQ(fail->LevelTxt->text(), "Level 4");
    EXPECT_EQ(fail->MoneyTxt->text(), "321");
    EXPECT_EQ(fail->GemTxt->text(), "12");
    // The first text is read before any wait, so the list starts with 5 s and the loop adds 4 s
    // down to 1 s.
    std::vector<std::string> shown{fail->Toast->text()};
    for (int s = 1; s <= 4; ++s) {
        Wait(1.0);
        shown.push_back(fail->Toast->text());
        EXPECT_EQ(fail->NothanksBtn->gameObject().activeSelf(), s >= 2) << s;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Reviving in 5s", "Reviving in 4s", "Reviving in 3s",
                                               "Reviving in 2s", "Reviving in 1s"}));
    // About 4.05 of the 5 seconds have passed, so the heart is near 0.95 / 5 = 0.19; the bounds
    // leave room for the length of a frame.
    EXPECT_GT(fail->Heart->fillAmount(), 0.15f);
    EXPECT_LT(fail->Heart->fillAmount(), 0.25f);
    EXPECT_TRUE(Journal("showRewardAd").empty());
    Wait(1.0);
    EXPECT_EQ(fail->Toast->text(), "");
    EXPECT_TRUE(fail->reviveAsked());
    ASSERT_TRUE(Pump([&] { return !Journal("showRewardAd").empty(); }))
        << "the countdown asks for the revive";
    EXPECT_EQ(Journal("showRewardAd")[0]["args"][0], "RV_Get_Revive");
}

TEST_F(FailScreen, ReviveByAdvertRefillsTheHeartThenThePlayerStandsUpAndPlayGoesOn) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    // Well inside the countdown, so the advert request comes from the tap and not from the timer.
    Wait(1.5);
    Tap(fail->AdsBtn.get());
    ASSERT_TRUE(Pump([] { return PlayerData::Instance().HasRevived; }));
    EXPECT_TRUE(Open("FailUI")) << "the heart refills for 0.5 s first";
    Wait(0.55);
    EXPECT_FALSE(Open("FailUI"));
    PlayerController* p = PlayerController::Instance.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CurState, PlayerController::State::Idle);
    EXPECT_EQ(p->mHp, p->mMaxHp);
    ASSERT_TRUE(ui::GameUI::Instance);
    EXPECT_TRUE(ui::GameUI::Instance->gameObject().activeSelf());
    // With the earlier waits this goes past the five seconds, so a countdown still running would
    // have asked for a second advert.
    Wait(4.0);
    EXPECT_EQ(Journal("showRewardAd").size(), 1u) << "the screen is gone: no countdown request";
    EXPECT_EQ(PlayerData::Instance().CurLevel(), 4);
}

TEST_F(FailScreen, ASecondLossAfterAReviveRestartsAtOnceAndTheNextOneOffersAgain) {
    // Stands in for a revive already used in this attempt, without playing through an advert.
    PlayerData::Instance().HasRevived = true;
    const int plays = PlayerData::Instance().playCounts();
    // Follows the old controller object: it turns false when the level is replaced, while Instance
    // moves on to the new one.
    engine::Ref<game::LevelController> before = game::LevelController::Instance;
    PlayerController::Instance->OnCaughtByEnemy();
    Wait(2.05);
    EXPECT_FALSE(Open("FailUI"));
    EXPECT_FALSE(PlayerData::Instance().HasRevived);
    EXPECT_EQ(PlayerData::Instance().playCounts(), plays + 1);
    EXPECT_EQ(PlayerData::Instance().CurLevel(), 4);
    EXPECT_EQ(LevelEnds(), std::vector<std::string>{"4:2"}) << "no countdown, no fail report: only the retry";
    ASSERT_TRUE(Pump([&] { return !Journal("showInterstitialAd").empty(); }));
    EXPECT_EQ(Journal("showInterstitialAd")[0]["args"][0], "stage_end");
    Wait(0.05);
    EXPECT_FALSE(before) << "the level was loaded again";
    EXPECT_TRUE(Open("MainUI"));

    // The restart cleared the revive flag, so the next capture opens the fail screen again with a
    // full countdown.
    FailUI* again = Caught();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->secondsLeft(), 5);
}

TEST_F(FailScreen, NoThanksRestartsTheSameLevelWithAnInterstitial) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    // The decline button appears two seconds into the countdown, so an earlier tap would have
    // nothing to hit.
    Wait(2.0);
    Tap(fail->NothanksBtn.get());
    EXPECT_FALSE(Open("FailUI"));
    EXPECT_EQ(game::GameManager::Instance->mCurLevel->name(), "Level4");
    EXPECT_EQ(LevelEnds(), (std::vector<std::string>{"4:1", "4:2"}));
    ASSERT_TRUE(Pump([&] { return !Journal("showInterstitialAd").empty(); }));
    // Seven seconds in all, past the point where the countdown would have asked for an advert.
    Wait(5.0);
    EXPECT_TRUE(Journal("showRewardAd").empty()) << "the countdown ended with the screen";
}

TEST_F(FailScreen, TheRestartClearsTheOldAttemptBeforeTheLevelLoadsAgain) {
    // The pool is static and may hold coins from elsewhere; emptying it makes the count of 2 below
    // belong to this test.
    game::SceneMoneyDropItem::Pool.clear();
    game::SceneMoneyDropItem::CreateDropItem({30, 0, 30}, 2);
    ASSERT_EQ(engine::FindObjectsOfType<game::SceneMoneyDropItem>().size(), 2u);
    // A cage left standing at the root of the scene, and one that belongs to another object.
    engine::GameObject* rootCage = engine_->scene().CreateObject("Cage", nullptr);
    rootCage->AddComponent<game::Cage>();
    engine::GameObject* holder = engine_->scene().CreateObject("Holder", nullptr);
    engine::GameObject* heldCage = engine_->scene().CreateObject("Cage", &holder->transform());
    heldCage->AddComponent<game::Cage>();
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    engine::Ref<ui::GameUI> oldGameUI = ui::GameUI::Instance;
    ASSERT_TRUE(oldGameUI);
    Wait(2.0);
    Tap(fail->NothanksBtn.get());
    // Read straight after the tap, with no wait: the clearing has to be done within the click,
    // before the level loads.
    EXPECT_TRUE(engine::FindObjectsOfType<game::SceneMoneyDropItem>().empty());
    EXPECT_EQ(game::SceneMoneyDropItem::Pool.size(), 2u) << "the coins went back to their pool";
    EXPECT_FALSE(rootCage->activeSelf());
    // The restart hides cages at the root of the scene and leaves alone those that are children of
    // another object.
    EXPECT_TRUE(heldCage->activeSelf());
    Wait(0.05);
    // Closed before the load: the load opened a fresh in-level screen instead of finding the old one.
    EXPECT_FALSE(oldGameUI);
    ASSERT_TRUE(ui::GameUI::Instance);
    EXPECT_TRUE(Open("GameUI"));
    EXPECT_TRUE(Open("MainUI"));
}

TEST_F(FailScreen, ARevivePaidAfterTheRestartRevivesNobody) {
    // The delay keeps the advert's answer back until the restart has closed the screen.
    Script("advert.delay.ms=400\n");
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    Wait(2.0);
    // The order matters: the advert is requested while the screen is open, and the decline follows
    // before the answer can arrive.
    Tap(fail->AdsBtn.get());
    Tap(fail->NothanksBtn.get());
    ASSERT_FALSE(Open("FailUI"));
    ASSERT_TRUE(Pump([&] { return !Journal("showRewardAd").empty(); }));
    // The condition is never true, so Pump runs its full 700, longer than the 400 ms delay, and
    // the late answer has had its chance to do harm.
    Pump([] { return false; }, 700);
    EXPECT_FALSE(PlayerData::Instance().HasRevived) << "the late result found no screen to revive from";
    EXPECT_FALSE(Open("FailUI"));
    EXPECT_TRUE(Open("MainUI"));
    ASSERT_TRUE(PlayerController::Instance);
    EXPECT_EQ(PlayerController::Instance->CurState, PlayerController::State::Idle);
}

TEST_F(FailScreen, AReviveRebuildsTheWeaponTogglesFromTheLevelsStock) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(game::LevelController::Instance && ui::GameUI::Instance);
    // Knives picked up before the loss show on the badge once play goes on.
    game::LevelController::Instance->KnifeNum = 7;
    Tap(fail->AdsBtn.get());
    ASSERT_TRUE(Pump([] { return PlayerData::Instance().HasRevived; }));
    // Waits out the 0.5 s refill of the heart, after which the screen closes and the toggles can
    // be checked.
    Wait(0.55);
    ASSERT_FALSE(Open("FailUI"));
    engine::Toggle* knife = ui::GameUI::Instance->KnifeToggle.get();
    ASSERT_NE(knife, nullptr);
    EXPECT_TRUE(knife->gameObject().activeSelf());
    EXPECT_TRUE(knife->isOn()) << "the first stocked weapon is chosen again";
    engine::Transform* num = knife->transform().Find(ui::GameUI::kAmmoNumChild);
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->gameObject().GetComponent<engine::Text>()->text(), "7");
}

TEST_F(FailScreen, NoAdvertReadyShowsTheTipAndADeclinedAdvertRevivesNobody) {
    Script("reward.ready=false\n");
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    Tap(fail->AdsBtn.get());
    EXPECT_NE(ui::PopupTipsPanel::Current(), nullptr);
    Wait(1.05);
    EXPECT_EQ(ui::PopupTipsPanel::Current(), nullptr) << "the tip closes after a second";

    Script("reward=closed\n");
    Tap(fail->AdsBtn.get());
    ASSERT_TRUE(Pump([&] { return !Journal("showRewardAd").empty(); }));
    // That nothing happened can be checked only after giving the closed advert time to answer,
    // hence a condition that never holds.
    Pump([] { return false; }, 150);
    EXPECT_FALSE(PlayerData::Instance().HasRevived);
    // Just over a second of the countdown has gone, so the player can still choose another way
    // out.
    EXPECT_TRUE(Open("FailUI"));
}

}  // namespace
