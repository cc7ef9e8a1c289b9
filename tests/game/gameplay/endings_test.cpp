/*
 * Covers how a level ends for the player: by winning, by capture and by losing his hit points.
 * Followers are built by hand and put straight into the player's list, then an ending is called
 * and its effects are read from the player, the followers and the recorded screen calls. The first
 * ending holds against the other kind, which the tests check by calling them in both orders.
 */
#include "game/gameplay_services.h"
#include "game/hostage.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec3;
using State = PlayerController::State;

namespace {

class EndingsTest : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        MakeLevel();
        player = SpawnPlayer();
        ASSERT_NE(player, nullptr);
        Step(2);
    }
    // Builds a bare hostage already freed and following. Its cage starts switched off, so a cage
    // found active later was closed by the capture.
    Hostage* Follower(vec3 p) {
        engine::GameObject* go = engine::CreateGameObject("Hostage");
        go->transform().SetPosition(p);
        engine::GameObject* cage = engine::CreateGameObject("Cage", &go->transform());
        cage->SetActive(false);
        auto* h = go->AddComponent<Hostage>();
        h->mCage = cage;
        h->safe = true;
        player->hostages.push_back(h);
        return h;
    }
    PlayerController* player = nullptr;
};

TEST_F(EndingsTest, WinRunsItsStepsAndACaptureAfterItDoesNothing) {
    Hostage* h = Follower(vec3(2, 0, 0));
    player->ToWin();
    EXPECT_EQ(player->CurState, State::Win);
    // Three calls follow the closing of the game screen. The index counts from the end, so a
    // further call after it would shift the position.
    EXPECT_EQ(ui_.calls[ui_.calls.size() - 4], "Close GameUI");
    EXPECT_EQ(ui_.Count("Open FinishUI"), 1);
    EXPECT_EQ(ui_.Count("ScaleAnim Hostage"), 1);
    EXPECT_TRUE(h->hide);
    EXPECT_TRUE(player->hostages.empty());
    EXPECT_EQ(h->target, player->transform().position());
    // The pulse counter is not reset by the test, so only the difference counts.
    const int pulses = services::HapticPulseCount();
    player->OnCaughtByEnemy();
    EXPECT_EQ(player->CurState, State::Win);
    EXPECT_EQ(services::HapticPulseCount(), pulses) << "no haptic pulse during a win";
    // A second win is not refused: its steps run again.
    player->ToWin();
    EXPECT_EQ(ui_.Count("Open FinishUI"), 2);
    EXPECT_EQ(ui_.Count("Close GameUI"), 2);
}

TEST_F(EndingsTest, CaptureCagesFollowersAndOpensTheFailScreenAfterTwoSeconds) {
    Hostage* a = Follower(vec3(2, 0, 0));
    Hostage* b = Follower(vec3(3, 0, 0));
    player->OnCaughtByEnemy();
    EXPECT_EQ(player->CurState, State::Dead);
    EXPECT_EQ(ui_.Count("GameUI off"), 1);
    EXPECT_TRUE(a->mCage->activeSelf() && b->mCage->activeSelf());
    EXPECT_EQ(ui_.Count("HostageDead"), 2);
    player->ToWin();  // ignored while dead
    EXPECT_EQ(player->CurState, State::Dead);
    const int pulses = services::HapticPulseCount();
    player->OnCaughtByEnemy();
    // Unlike during a win, a capture while already dead still pulses.
    EXPECT_EQ(services::HapticPulseCount(), pulses + 1);
    Seconds(1.9);
    EXPECT_EQ(ui_.Count("Open FailUI"), 0);
    Seconds(0.2);
    // One opening after 2.1 s also shows that the second capture did not lead to a second fail
    // screen.
    EXPECT_EQ(ui_.Count("Open FailUI"), 1);

    // Revive: alive and idle, the caged followers no longer follow.
    player->ToAlive();
    EXPECT_EQ(player->CurState, State::Idle);
    EXPECT_EQ(player->mHp, 15);
    EXPECT_TRUE(player->hostages.empty());
    EXPECT_TRUE(a->dead);
    EXPECT_FLOAT_EQ(ui_.playerHud.back(), 1.0f);
}

TEST_F(EndingsTest, HitPointsFallInStepsThenTheFailScreenOpensAtOnce) {
    // Each hit takes 3 of 15 points, so the bar goes 12 / 15 = 0.8, then 0.6 and so on to 0. No
    // frame runs, so the fifth hit itself must open the fail screen, without the two seconds that
    // a capture waits.
    for (int i = 0; i < 5; ++i) player->OnAttackByEnemy(3);
    ASSERT_EQ(ui_.playerHud.size(), 5u);
    const float expect[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ui_.playerHud[static_cast<size_t>(i)], expect[i], 1e-6);
    EXPECT_EQ(player->CurState, State::Dead);
    EXPECT_EQ(ui_.Count("Open FailUI"), 1);
}

}  // namespace
