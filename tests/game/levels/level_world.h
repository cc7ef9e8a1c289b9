#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/registration.h"
#include "app/world.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "game/agent_manager.h"
#include "game/base_enemy.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/scene_money_drop_item.h"
#include "game/scene_prop_item.h"
#include "game/ui_bridge.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

namespace leveltest {

// Records what the level objects ask of the screens.
class RecordingBridge : public game::UiBridge {
  public:
    std::vector<std::string> calls;
    std::vector<std::string> rescued;
    int removedArrows = 0;
    int refreshes = 0;
    int moneyResets = 0;
    int hostageDeaths = 0;
    std::vector<game::WeaponType> weaponsGot;
    struct Arrow {
        engine::vec3 origin, direction;
        float length;
    };
    std::vector<Arrow> arrows;
    int arrowsHidden = 0;
    std::optional<engine::vec2> coinIcon;

    void Open(const std::string& n) override { calls.push_back("Open " + n); }
    bool IsUIOpened(const std::string&) override { return false; }
    void SetEnemyNum(int) override {}
    void ClearLevelHud() override {}
    void OnGameStart() override {}
    void RemoveArrow(engine::GameObject&) override { ++removedArrows; }
    void HostageDead() override { ++hostageDeaths; }
    void OnGetWeapon(game::WeaponType w) override { weaponsGot.push_back(w); }
    void RescueHostage(const std::string& code) override { rescued.push_back(code); }
    void RefreshGameUI() override { ++refreshes; }
    void ResetMoneyCountTime() override { ++moneyResets; }
    void CreateArrow(const engine::vec3& o, const engine::vec3& d, float l) override {
        arrows.push_back({o, d, l});
    }
    void HideArrow() override { ++arrowsHidden; }
    std::optional<engine::vec2> CoinIconAnchoredPosition() override { return coinIcon; }
};

// A headless engine on a manual clock with every template type registered, fresh stored settings, the
// shipped content, and a recording screen bridge.
class LevelWorld : public ::testing::Test {
  protected:
    // Level objects are tested on their own logic: no physics, UI or animation stages unless a
    // fixture asks for them.
    virtual app::WorldOptions Systems() const {
        app::WorldOptions o;
        o.physics = false;
        o.ui = false;
        o.animation = false;
        return o;
    }
    void SetUp() override {
        app::WorldOptions o = Systems();
        o.seed = 1234;
        world_ = test::MakeWorld(std::move(o), save_.path());
        engine_ = &world_->engine();
        clock_ = world_->manualClock();
        game::UiBridge::Install(&bridge_);
        game::AgentManager::Instance().Load();
    }
    void TearDown() override { world_.reset(); }

    void Frame(double dt = 1.0 / 60) { world_->Step(dt); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    engine::Scene& scene() { return engine_->scene(); }

    // A bare level root with its controller (no player template is spawned: SkinPoint is unset).
    game::LevelController* MakeLevel(
        game::LevelController::LevelType type = game::LevelController::LevelType::Normal) {
        engine::GameObject* root = scene().CreateObject("Level");
        auto* lc = root->AddComponent<game::LevelController>();
        lc->type = type;
        return lc;
    }

    // A player body with a KeyPoint holding the carried key models `keys` (switched off).
    game::PlayerController* MakePlayer(const engine::vec3& at = {0, 0, 0},
                                       std::vector<std::string> keys = {}) {
        engine::GameObject* go = scene().CreateObject("Player");
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        go->AddComponent<engine::Animator>();
        engine::GameObject* keyPoint = scene().CreateObject("KeyPoint", &go->transform());
        for (const std::string& k : keys) scene().CreateObject(k, &keyPoint->transform())->SetActive(false);
        auto* pc = go->AddComponent<game::PlayerController>();
        pc->KeyPoint = &keyPoint->transform();
        return pc;
    }

    test::TempFolder save_;
    std::unique_ptr<app::World> world_;
    engine::Engine* engine_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    RecordingBridge bridge_;
};

}  // namespace leveltest
