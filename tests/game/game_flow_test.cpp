/*
 * Drives level loading and play through the game manager, with time stepped by hand, and checks
 * what the scene and the screens see of it. The fixture's tests put a recording bridge in place of
 * the screens, load the Main scene and wait for the stored level, so each starts with a level
 * already loaded and an empty call list. They reach the level and the player through shared
 * instances, which are fetched again after a load because the load replaces those objects. The
 * StartUp tests install no bridge: one checks registration alone, the other runs the scene with
 * its real screens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/registration.h"
#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "game/cam_anim.h"
#include "game/camera_follow.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/prefs_keys.h"
#include "game/skin_manager.h"
#include "game/ui_bridge.h"
#include "rewardtasks/mmo_module.h"
#include "sdk/loom.h"
#include "tests/game/game_world.h"
#include "tests/support/temp_folder.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"

namespace {

using game::GameManager;
using game::LevelController;

// Records what the game core asks of the screens.
class RecordingBridge : public game::UiBridge {
  public:
    std::vector<std::string> calls;
    // Starts at -1, so a test can tell "never reported" from a report of zero guards.
    int enemyNum = -1;
    bool finishOpen = false;
    void Open(const std::string& n) override { calls.push_back("Open " + n); }
    // Only the win screen can be reported open, and only when a test sets finishOpen; any other
    // name gives false.
    bool IsUIOpened(const std::string& n) override { return n == "FinishUI" && finishOpen; }
    void SetEnemyNum(int c) override { enemyNum = c; }
    void ClearLevelHud() override { calls.push_back("ClearLevelHud"); }
    void OnGameStart() override { calls.push_back("OnGameStart"); }
};

class GameFlowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Installed before the scene loads, so that the calls made during start-up are recorded
        // too.
        game::UiBridge::Install(&bridge_);
        ASSERT_TRUE(world_.engine().LoadSceneNow("Main"));
        gm_ = GameManager::Instance.get();
        ASSERT_NE(gm_, nullptr);
        // Start-up: the first frame asks the SDK, the answer's frame loads the stored level.
        ASSERT_TRUE(world_.FramesUntil([this] { return bool(gm_->mCurLevel); }));
        world_.Frame();
        // Start-up calls are set aside, so that calls holds only what the test itself causes.
        startUpCalls_ = bridge_.calls;
        bridge_.calls.clear();
    }
    // bridge_ is declared after world_ and so is destroyed before it; uninstalling here keeps the
    // world's own teardown from reaching a dead bridge.
    void TearDown() override { game::UiBridge::Install(nullptr); }
    std::string LevelName() const { return gm_->mCurLevel ? gm_->mCurLevel->name() : ""; }

    test::GameWorld world_;
    RecordingBridge bridge_;
    GameManager* gm_ = nullptr;
    std::vector<std::string> startUpCalls_;
};

TEST_F(GameFlowTest, LevelNumbersWrapOverTheTemplatesAndTheModuleHearsTheTrueLevel) {
    struct Case {
        int level, templ;
    };
    // Eight templates repeat: level 12 gives (12 - 1) % 8 + 1 = 4, and level 16 gives 8 rather
    // than 0.
    for (Case c : {Case{1, 1}, Case{8, 8}, Case{9, 1}, Case{12, 4}, Case{16, 8}, Case{17, 1}}) {
        gm_->LoadLevel(c.level);
        EXPECT_EQ(LevelName(), "Level" + std::to_string(c.templ)) << c.level;
        // The module gets the number as asked for, not the wrapped one: 12 here, while the level
        // object is Level4.
        EXPECT_EQ(rewardtasks::MMOModule::Instance()->mLevel, c.level);
        world_.Frame();
    }
}

TEST_F(GameFlowTest, LevelsAndMaxLevelBelowOneAreRejectedWithAFallback) {
    engine::LogCapture log;
    gm_->LoadLevel(0);
    EXPECT_EQ(LevelName(), "Level1");
    EXPECT_EQ(rewardtasks::MMOModule::Instance()->mLevel, 1);
    world_.Frame();
    gm_->CurMaxLevel = 0;
    // With the maximum rejected, 12 still lands on template 4, as it does with a count of eight.
    gm_->LoadLevel(12);
    EXPECT_EQ(LevelName(), "Level4");
    // One error for level 0 and one for the maximum of 0.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "below 1"), 2);
}

TEST_F(GameFlowTest, OnlyALaterLoadClearsTheHudAndTheScreensOpenInOrder) {
    EXPECT_EQ(startUpCalls_, (std::vector<std::string>{"Open GameUI", "Open MainUI"}));
    EXPECT_EQ(LevelName(), "Level1");
    // Used only until the next frame runs; after that the test searches by name instead of
    // touching the old object.
    engine::GameObject* first = gm_->mCurLevel.get();
    gm_->LoadLevel(2);
    EXPECT_EQ(bridge_.calls, (std::vector<std::string>{"ClearLevelHud", "Open GameUI", "Open MainUI"}));
    EXPECT_TRUE(first->destroyed());
    world_.Frame();
    EXPECT_EQ(engine::FindGameObject("Level1"), nullptr);
}

TEST_F(GameFlowTest, EnemyNumCountsOnlySwitchedOnPatrollingGuards) {
    // A level of every guard kind, with patrollers switched off on their own and under a switched-off
    // room: only the two switched-on patrollers count.
    test::TempFolder fixture;
    std::filesystem::create_directories(fixture.path() / "levels");
    std::ofstream(fixture.path() / "levels" / "Level1.json") << R"({"name":"Level1",
        "components":[{"type":"LevelController"}],
        "children":[
          {"name":"P1","template":"Guards/PatrollEnemy","position":[0,0,2]},
          {"name":"P2","template":"Guards/PatrollEnemy","position":[2,0,2]},
          {"name":"P3","template":"Guards/PatrollEnemy","active":false},
          {"name":"Room","active":false,"children":[{"name":"P4","template":"Guards/PatrollEnemy"}]},
          {"name":"Watcher","template":"Guards/LookAroundEnemy","position":[4,0,2]},
          {"name":"Sentry","template":"Guards/IdleEnemy","position":[6,0,2]}]})";
    auto roots = engine::Resources::Roots();
    // The fixture goes in front so that its Level1 is found before the shipped one, while the
    // other roots stay to supply the guard templates it names.
    roots.insert(roots.begin(), fixture.path());
    engine::Resources::SetRoots(roots);
    engine::Resources::ClearCache();
    gm_->LoadLevel(1);
    ASSERT_EQ(LevelName(), "Level1");
    // Sentry is the last child in the text, so finding it shows that the level was built to its
    // end.
    ASSERT_TRUE(gm_->mCurLevel->transform().Find("Sentry"));
    EXPECT_EQ(bridge_.enemyNum, 2);
    // The roots and the cache are shared by the whole process; left as they are, a later load
    // could still get this Level1.
    roots.erase(roots.begin());
    engine::Resources::SetRoots(roots);
    engine::Resources::ClearCache();
}

TEST_F(GameFlowTest, TheLevelSpawnsTheWornSkinUnderSkinPointAndPointsTheCameras) {
    // The skin must be stored before the load, since the level spawns its player model while
    // loading.
    EXPECT_TRUE(engine::PlayerPrefs::SetString(game::prefs::kCurSkin, "DefaultSkin").ok());
    gm_->LoadLevel(3);
    LevelController* lc = LevelController::Instance.get();
    ASSERT_NE(lc, nullptr);
    ASSERT_EQ(lc->SkinPoint->childCount(), 1);
    engine::GameObject& model = lc->SkinPoint->GetChild(0)->gameObject();
    EXPECT_EQ(model.name(), "Player_DefaultSkin");
    EXPECT_EQ(model.transform().localPosition(), engine::vec3(0));
    // The camera follows the spawned model itself, not the marker, which stays in the level but is
    // switched off.
    EXPECT_EQ(game::CameraFollow::Instance->Target.get(), &model.transform());
    EXPECT_EQ(game::PlayerController::Instance.get(), model.GetComponent<game::PlayerController>());
    EXPECT_FALSE(lc->transform().Find("PlayerMarker")->gameObject().activeSelf());
}

TEST_F(GameFlowTest, ResetConfigRespawnsUnlessTheWinScreenIsOpen) {
    gm_->LoadLevel(1);
    LevelController* lc = LevelController::Instance.get();
    // Kept for comparing addresses only; it is not dereferenced once a respawn may have replaced
    // the model.
    engine::GameObject* before = lc->player();
    bridge_.finishOpen = true;
    lc->ResetConfig();
    EXPECT_EQ(lc->player(), before);
    bridge_.finishOpen = false;
    lc->ResetConfig();
    EXPECT_NE(lc->player(), before);
    // The frame lets the old model's removal finish before the children are counted.
    world_.Frame();
    EXPECT_EQ(lc->SkinPoint->childCount(), 1);
}

TEST_F(GameFlowTest, ShakeMovesNineTimesThenRestoresAndIgnoresARestart) {
    gm_->LoadLevel(1);
    LevelController* lc = LevelController::Instance.get();
    const engine::vec3 origin = lc->transform().position();
    struct Run {
        std::vector<engine::vec3> atStep;  // the root's place after each step, in step order
        int frames = 0;
    };
    // One shake, with Shake() called again every frame from `again` on.
    auto shake = [&](int again) {
        Run r;
        lc->Shake();
        // Read after Shake(), so counting starts from wherever that call leaves the counter.
        int step = lc->mShakeStep;
        // The limit of 60 frames ends the loop even if the shake never stops, and the checks below
        // then fail instead of hanging.
        while (lc->mShaking && r.frames < 60) {
            if (r.frames >= again) lc->Shake();
            world_.Frame(0.02);
            ++r.frames;
            // A frame holds a physics step and a frame step; each runs at most one shake step.
            EXPECT_LE(lc->mShakeStep - step, 2);
            // Adds one entry per step taken in this frame; two steps in one frame both record the
            // place at its end. The counter must keep its final value when mShaking drops, or the
            // restore would be missed.
            for (; step < lc->mShakeStep; ++step) r.atStep.push_back(lc->transform().position());
        }
        return r;
    };
    // 1000 lies beyond the 60-frame limit, so this run never calls Shake() again; the other one
    // does so in each frame from frame 2.
    const Run plain = shake(1000);
    const Run nagged = shake(2);
    for (const Run* r : {&plain, &nagged}) {
        EXPECT_FALSE(lc->mShaking);
        ASSERT_EQ(r->atStep.size(), 10u) << "nine moves and the restore";
        for (int i = 0; i < 9; ++i) EXPECT_NE(r->atStep[i], origin) << "move " << i + 1;
        EXPECT_EQ(r->atStep[9], origin);
    }
    // Equal frame counts show that the repeated calls neither restarted nor lengthened the shake.
    EXPECT_EQ(nagged.frames, plain.frames) << "a second Shake() prolonged the shake";
    EXPECT_EQ(lc->transform().position(), origin);
}

// The camera frozen by a win stays frozen over the next level's spawn until the start-of-level move ends.
TEST_F(GameFlowTest, AWinsUnFollowHoldsIntoTheNextLevelUntilTheStartMoveEnds) {
    game::CameraFollow* follow = game::CameraFollow::Instance.get();
    ASSERT_TRUE(follow && game::CamAnim::Instance);
    // Following is set first, so that the frozen state checked later can only come from
    // UnFollow().
    follow->Following = true;
    follow->UnFollow();
    gm_->LoadLevel(2);
    // A few frames let the new level settle before the camera's place is taken as the reference.
    world_.Frames(3);
    const engine::vec3 held = follow->transform().position();
    game::PlayerController* player = game::PlayerController::Instance.get();
    ASSERT_TRUE(player);
    EXPECT_EQ(follow->Target.get(), &player->transform());
    // A following camera would have to move after this, so an unchanged place proves that it is
    // frozen. The new player is already its target, so the target alone does not start the
    // following.
    player->transform().SetPosition(player->transform().position() + engine::vec3(2, 0, 3));
    world_.Frames(30);
    EXPECT_FALSE(follow->Following);
    EXPECT_EQ(follow->transform().position(), held) << "the camera followed the new player before the move";
    game::CamAnim::Instance->Play();
    // Forty frames are about 0.67 seconds, enough for the start move to end and switch following
    // back on.
    world_.Frames(40);
    EXPECT_TRUE(follow->Following);
    // Measured only after the move has ended, as the distance the camera must now keep.
    const engine::vec3 offset = follow->transform().position() - player->transform().position();
    player->transform().SetPosition(player->transform().position() + engine::vec3(-1, 0, 2));
    world_.Frames(2);
    // Compares offsets, not places: player and camera should both have shifted by (-1, 0, 2),
    // within a small rounding margin.
    EXPECT_NEAR(glm::distance(follow->transform().position() - player->transform().position(), offset), 0,
                1e-3f);
}

TEST_F(GameFlowTest, StartGameSetsTheFlagAndTellsTheHud) {
    gm_->LoadLevel(1);
    LevelController::Instance->StartGame();
    EXPECT_TRUE(LevelController::Instance->IsGameStart);
    EXPECT_EQ(bridge_.calls.back(), "OnGameStart");
}

TEST_F(GameFlowTest, DebuggerSetterClearsTheSegmentAndReloads) {
    gm_->IsMMOUser = true;
    gm_->LoadLevel(1);
    // The flag was set to true above, so finding it false shows that the setter cleared it.
    game::PlayerData::Instance().SetDebugger(true);
    EXPECT_FALSE(gm_->IsMMOUser);
    gm_->IsMMOUser = false;
    game::PlayerData::Instance().SetDebugger(false);
    EXPECT_FALSE(gm_->IsMMOUser);
    EXPECT_EQ(rewardtasks::MMOModule::Instance()->mLevel, 1);
}

// Templates name their types, so every subsystem's types must share one name space without a clash.
TEST(StartUp, TheAppRegistersEveryTypeNameOnce) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    // The capture must exist before the registration call, or a clash would be logged unseen.
    engine::LogCapture log;
    app::RegisterAllComponents(engine.registry());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "registered twice"), 0);
}

// The shipped scene with the real screens: start-up steps 1 to 6.
TEST(StartUp, TheFirstFramesLoadTheStoredLevelWithItsScreens) {
    test::GameWorld world;
    // Stored before the scene loads, because start-up reads it; level 10 wraps to template (10 -
    // 1) % 8 + 1 = 2.
    game::PlayerData::Instance().SetCurLevel(10);
    ASSERT_TRUE(world.engine().LoadSceneNow("Main"));
    EXPECT_EQ(world.engine().targetFrameRate(), 60);
    world.Frame();  // first frame: IPOn, dispatcher, InitSDK; the answer is queued
    EXPECT_NE(sdk::Loom::Current(), nullptr);
    EXPECT_EQ(game::PlayerData::Instance().IPOn(), 1);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(world.FramesUntil([gm] { return bool(gm->mCurLevel); }));
    EXPECT_EQ(gm->mCurLevel->name(), "Level2");
    EXPECT_TRUE(ui::UIManager::Instance().IsUIOpened("GameUI"));
    EXPECT_TRUE(ui::UIManager::Instance().IsUIOpened("MainUI"));
    // Level 2, a Kill level, holds three patrolling guards.
    EXPECT_EQ(ui::GameUI::Instance->EnemyNum, 3);
    engine::GameObject* counter = ui::GameUI::Instance->enemyUI.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponentInChildren<engine::Text>(true)->text(), "3");
    // The in-level screen sorts in Bottom, the main screen above it in Midle.
    EXPECT_EQ(ui::UIManager::Instance().GetUI("GameUI")->Depth(), 10);
    EXPECT_EQ(ui::UIManager::Instance().GetUI("MainUI")->Depth(), 1010);
    EXPECT_EQ(LevelController::Instance->SkinPoint->GetChild(0)->gameObject().name(), "Player_DefaultSkin");
    // The unlock text is stored by the first run's catalogue load.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(game::prefs::kSkinUnlock));
}

}  // namespace
