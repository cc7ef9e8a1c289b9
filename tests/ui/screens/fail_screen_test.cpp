#include "engine/storage/player_prefs.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/prefs_keys.h"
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
        engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, 4);
        engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 321);
        engine::PlayerPrefs::SetInt(game::prefs::kCurGem, 12);
    }
    // A guard's capture: the fail screen opens 2 s later.
    FailUI* Caught() {
        PlayerController* p = PlayerController::Instance.get();
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        p->OnCaughtByEnemy();
        Wait(2.05);
        return Screen<FailUI>("FailUI");
    }
};

TEST_F(FailScreen, CountdownDrainsTheHeartShowsTheDeclineAtTwoSecondsAndAsksForTheAdvertAtFive) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(LevelEnds(), std::vector<std::string>{"4:1"});
    EXPECT_EQ(Impressions("failure_reborn"), 1);
    EXPECT_EQ(fail->LevelTxt->text(), "Level 4");
    EXPECT_EQ(fail->MoneyTxt->text(), "321");
    EXPECT_EQ(fail->GemTxt->text(), "12");
    std::vector<std::string> shown{fail->Toast->text()};
    for (int s = 1; s <= 4; ++s) {
        Wait(1.0);
        shown.push_back(fail->Toast->text());
        EXPECT_EQ(fail->NothanksBtn->gameObject().activeSelf(), s >= 2) << s;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Reviving in 5s", "Reviving in 4s", "Reviving in 3s",
                                               "Reviving in 2s", "Reviving in 1s"}));
    EXPECT_GT(fail->Heart->fillAmount(), 0.15f);
    EXPECT_LT(fail->Heart->fillAmount(), 0.25f);
    EXPECT_TRUE(Journal("showRewardAd").empty());
    Wait(1.0);
    EXPECT_EQ(fail->Toast->text(), "");
    EXPECT_TRUE(fail->reviveAsked());
    ASSERT_TRUE(Pump([&] { return !Journal("showRewardAd").empty(); })) << "the countdown asks for the revive";
    EXPECT_EQ(Journal("showRewardAd")[0]["args"][0], "RV_Get_Revive");
}

TEST_F(FailScreen, ReviveByAdvertRefillsTheHeartThenThePlayerStandsUpAndPlayGoesOn) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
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
    Wait(4.0);
    EXPECT_EQ(Journal("showRewardAd").size(), 1u) << "the screen is gone: no countdown request";
    EXPECT_EQ(PlayerData::Instance().CurLevel(), 4);
}

TEST_F(FailScreen, ASecondLossAfterAReviveRestartsAtOnceAndTheNextOneOffersAgain) {
    PlayerData::Instance().HasRevived = true;
    const int plays = PlayerData::Instance().playCounts();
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

    FailUI* again = Caught();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->secondsLeft(), 5);
}

TEST_F(FailScreen, NoThanksRestartsTheSameLevelWithAnInterstitial) {
    FailUI* fail = Caught();
    ASSERT_NE(fail, nullptr);
    Wait(2.0);
    Tap(fail->NothanksBtn.get());
    EXPECT_FALSE(Open("FailUI"));
    EXPECT_EQ(game::GameManager::Instance->mCurLevel->name(), "Level4");
    EXPECT_EQ(LevelEnds(), (std::vector<std::string>{"4:1", "4:2"}));
    ASSERT_TRUE(Pump([&] { return !Journal("showInterstitialAd").empty(); }));
    Wait(5.0);
    EXPECT_TRUE(Journal("showRewardAd").empty()) << "the countdown ended with the screen";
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
    Pump([] { return false; }, 150);
    EXPECT_FALSE(PlayerData::Instance().HasRevived);
    EXPECT_TRUE(Open("FailUI"));
}

}  // namespace
