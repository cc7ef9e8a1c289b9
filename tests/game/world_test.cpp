#include "app/world.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log_capture.h"
#include "engine/physics/physics_world.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_system.h"
#include "game/base_enemy.h"
#include "game/color_change_obj.h"
#include "game/eye_area.h"
#include "game/game_layers.h"
#include "game/game_manager.h"
#include "game/level_controller.h"
#include "game/player_data.h"
#include "game/scene_money_drop_item.h"
#include "game/skin_manager.h"
#include "game/ui_bridge.h"
#include "rewardtasks/mmo_module.h"
#include "sdk/loom.h"
#include "sdk/nbg_sdk_callback.h"
#include "sdk/static_strings_key.h"
#include "tests/game/game_world.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"
#include "ui/screens/ui_manager.h"

namespace {

// A second world in the process starts from what the first left behind only through its save folder:
// the shipped scene played in one world leaves singletons, instance refs, pools and registries that
// the next world must not see.
TEST(World, ASecondWorldSeesNothingOfTheFirstButItsSaveFolder) {
    test::TempFolder save;
    {
        auto first = test::MakeWorld({}, save.path());
        game::PlayerData::Instance().SetCurLevel(3);
        ASSERT_TRUE(first->engine().LoadSceneNow("Main"));
        for (int i = 0; i < 200 && !game::GameManager::Instance.get(); ++i) {
            first->manualClock()->Advance(1.0 / 60);
            first->engine().Frame();
        }
        for (int i = 0; i < 60; ++i) {
            first->manualClock()->Advance(1.0 / 60);
            first->engine().Frame();
        }
        ASSERT_TRUE(game::GameManager::Instance.get());
        ASSERT_TRUE(game::LevelController::Instance.get());
        ASSERT_FALSE(game::BaseEnemy::AllEnemys.empty());
        ASSERT_NE(sdk::Loom::Current(), nullptr);
        ASSERT_NE(rewardtasks::MMOModule::Instance(), nullptr);
        game::PlayerData::Instance().HasRevived = true;
        game::SceneMoneyDropItem::CurGot = 7;
        game::EyeArea::RaysCast = 99;
        sdk::StaticStringsKey::AppName = "first";
        sdk::NBGSDKCallback::rewardResultAction.Set([](bool) {});
    }
    EXPECT_FALSE(engine::Engine::HasCurrent());
    EXPECT_FALSE(engine::Storage::IsOpen());
    EXPECT_FALSE(game::GameManager::Instance);
    EXPECT_FALSE(game::LevelController::Instance);
    EXPECT_TRUE(game::BaseEnemy::AllEnemys.empty());
    EXPECT_TRUE(game::ColorChangeObj::Atoutched.empty());
    EXPECT_FALSE(game::PlayerData::Instance().HasRevived);
    EXPECT_EQ(game::SceneMoneyDropItem::CurGot, 0);
    EXPECT_EQ(game::EyeArea::RaysCast, 0u);
    EXPECT_EQ(game::UiBridge::Get(), nullptr);
    EXPECT_EQ(sdk::StaticStringsKey::AppName, sdk::kBlankText);
    EXPECT_FALSE(sdk::NBGSDKCallback::rewardResultAction.HasAction());

    auto second = test::MakeWorld({}, save.path());
    EXPECT_EQ(game::PlayerData::Instance().CurLevel(), 3) << "the save folder is what carries over";
    // The dispatcher of the first world died with it; the second world's first use makes its own.
    EXPECT_NE(sdk::Loom::Current(), nullptr);
    EXPECT_EQ(sdk::Loom::Current()->gameObject().name(), "[Loom]");
}

// The composition object hands the game's collision matrix to the physics world, names the game's
// layers for templates, and installs only what its options ask for.
TEST(World, InstallsTheGamesLayersAndOnlyTheSystemsAsked) {
    test::TempFolder save;
    {
        auto world = test::MakeWorld({}, save.path());
        ASSERT_NE(world->physics(), nullptr);
        const engine::CollisionMatrix& m = world->physics()->collisionMatrix();
        EXPECT_FALSE(m.Collides(game::layers::kBullet, game::layers::kPlayer));
        EXPECT_TRUE(m.Collides(game::layers::kBullet, game::layers::kEnemy));
        EXPECT_EQ(engine::Layers::NameToLayer("HiddenPlayer"), game::layers::kHiddenPlayer);
        EXPECT_NE(world->ui(), nullptr);
        EXPECT_EQ(world->platform(), nullptr);
        EXPECT_NE(world->manualClock(), nullptr);
    }
    app::WorldOptions bare;
    bare.physics = false;
    bare.ui = false;
    bare.clock = app::WorldOptions::Clock::Real;
    auto world = test::MakeWorld(bare, save.path());
    EXPECT_EQ(world->physics(), nullptr);
    EXPECT_EQ(world->ui(), nullptr);
    EXPECT_EQ(world->manualClock(), nullptr);
    EXPECT_EQ(engine::UiSystem::Current(), nullptr);
}

TEST(World, ASaveFolderThatCannotBeMadeIsAnErrorAndLeavesNothingBehind) {
    test::TempFolder save;
    const std::filesystem::path file = save / "a-file";
    std::ofstream(file) << "x";
    app::WorldOptions o;
    o.saveFolder = file / "below";
    auto world = app::BuildWorld(o);
    EXPECT_FALSE(world);
    EXPECT_FALSE(engine::Engine::HasCurrent());
    EXPECT_FALSE(engine::Storage::IsOpen());
}

// The game's masks and its matrix agree: a bullet's ray mask is the matrix's bullet row, and no ray
// of sight, fan or aim is stopped by ragdoll parts.
TEST(GameLayers, MasksAndMatrixAgree) {
    namespace L = game::layers;
    const engine::CollisionMatrix m = L::CollisionMatrix();
    EXPECT_EQ(m.Row(L::kBullet), L::BulletMask());
    struct Case {
        int a, b;
        bool meet;
    };
    const Case cases[] = {
        {L::kBullet, L::kPlayer, false},       {L::kBullet, L::kHiddenPlayer, false},
        {L::kBullet, L::kHostage, false},      {L::kBullet, L::kTrigger, false},
        {L::kBullet, L::kPickup, false},       {L::kBullet, L::kWall, true},
        {L::kBullet, L::kEnemy, true},         {L::kRagdoll, L::kWall, true},
        {L::kRagdoll, L::kEnemy, false},       {L::kRagdoll, L::kPlayer, false},
        {L::kUI, L::kDefault, false},          {L::kPlayer, L::kWall, true},
        {L::kHiddenPlayer, L::kTrigger, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.Collides(c.a, c.b), c.meet) << c.a << " / " << c.b;
        EXPECT_EQ(m.Collides(c.b, c.a), c.meet) << "symmetric: " << c.b << " / " << c.a;
    }
    for (uint32_t mask : {L::GuardSightMask(), L::FanMask(), L::AimMask()})
        EXPECT_FALSE(mask & engine::LayerBit(L::kRagdoll));
}

}  // namespace

namespace {

// Screen calls without a bridge are skipped; the first one after each installation is logged.
TEST(UiBridge, AMissingBridgeIsLoggedOnceUntilTheNextInstall) {
    struct Quiet : game::UiBridge {
        void Open(const std::string&) override {}
        bool IsUIOpened(const std::string&) override { return false; }
        void SetEnemyNum(int) override {}
        void ClearLevelHud() override {}
        void OnGameStart() override {}
    } quiet;
    game::UiBridge::Install(nullptr);
    engine::LogCapture log;
    EXPECT_EQ(game::UiBridge::Get(), nullptr);
    EXPECT_EQ(game::UiBridge::Get(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no screen bridge"), 1);
    game::UiBridge::Install(&quiet);
    EXPECT_EQ(game::UiBridge::Get(), &quiet);
    game::UiBridge::Install(nullptr);
    EXPECT_EQ(game::UiBridge::Get(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no screen bridge"), 2);
}

}  // namespace
