/*
 * Loads the shipped levels and checks that they can be played to the end. One parameterised test
 * runs per level and goes through load errors, the way to the exit, the exit's trigger, the guards
 * and whatever the level's type demands. The remaining tests look at the levels as a set, at the
 * agreement between template files and level count, and at coins flying to the player. The level
 * count is read once and drives both the parameter range and the loops.
 */
#include <set>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/template.h"
#include "game/blin_out_area.h"
#include "game/breake_obj.h"
#include "game/cage.h"
#include "game/camera_follow.h"
#include "game/color_change_obj.h"
#include "game/color_change_obj_crawl.h"
#include "game/door_switch_group.h"
#include "game/door_trigger.h"
#include "game/hiding_obj.h"
#include "game/hostage.h"
#include "game/idle_enemy.h"
#include "game/key_obj.h"
#include "game/level_names.h"
#include "game/lock_obj.h"
#include "game/look_around_enemy.h"
#include "game/patroll_enemy.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/roof_group.h"
#include "game/scene_cash_item.h"
#include "game/scene_money_drop_item.h"
#include "game/skin_manager.h"
#include "game/spy_cam.h"
#include "game/virtual_camera.h"
#include "game/win_obj.h"
#include "tests/game/levels/level_world.h"
#include "tests/support/shipped_levels.h"
#include "ui/hud/arrow_tip.h"
#include "ui/widgets/scale_anim0.h"

namespace {

using engine::GameObject;
using engine::vec3;
using game::LevelController;
using Kind = game::LevelController::LevelType;

// Set once, in the main scene; the templates, the generator and the end-to-end routes follow it.
const int kLevels = test::ShippedLevelCount();

// The scene around a level: the physics world, the main camera's follower and the follow rig.
class ShippedLevel : public leveltest::LevelWorld {
  protected:
    app::WorldOptions Systems() const override {
        app::WorldOptions o = LevelWorld::Systems();
        o.physics = true;
        return o;
    }
    // The camera follower and its rig are created before any level is loaded, so they exist when a
    // level's components come to life.
    void SetUp() override {
        LevelWorld::SetUp();
        game::SkinManager::Instance().Load();
        scene().CreateObject("Main Camera")->AddComponent<game::CameraFollow>();
        GameObject* rig = scene().CreateObject("FollowRig");
        scene().CreateObject("VirtualCamera", &rig->transform())->AddComponent<game::VirtualCamera>();
    }
    // Returns null if there is no template of that number; callers assert on it.
    GameObject* Load(int n) {
        const engine::Template* t = engine::Resources::Load("levels/Level" + std::to_string(n));
        return t ? engine::Instantiate(*t) : nullptr;
    }
    template <class T>
    static std::vector<T*> All(GameObject& root) {
        // Includes switched-off objects, so content that only appears during play is checked too.
        return root.GetComponentsInChildren<T>(true);
    }
};

class EveryLevel : public ShippedLevel, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, LoadsCleanlyWithItsExitReachableBehindItsObjective) {
    const int n = GetParam();
    // Starts before the load, so that errors logged while the level is being instantiated count as
    // well as those of its first frames.
    engine::LogCapture log;
    GameObject* root = Load(n);
    ASSERT_NE(root, nullptr);
    Frames(3);
    // The lambda is called on the spot, but the streamed message is evaluated only on failure. It
    // then lists the logged errors, so the reason can be read without running the level by hand.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << [&] {
        std::string all;
        for (const auto& l : log.Lines())
            if (l.level >= engine::LogLevel::Error) all += l.text + "\n";
        return all;
    }();

    auto* lc = root->GetComponent<LevelController>();
    ASSERT_NE(lc, nullptr);
    ASSERT_NE(lc->player(), nullptr) << "the player is spawned";
    EXPECT_NE(lc->player()->GetComponent<ui::ScaleAnim0>(), nullptr) << "the player cannot bounce at the win";

    // The exit is reachable on the nav mesh from where the player starts.
    engine::NavMeshSurface* surface = engine::NavMeshSurface::Active();
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->navMesh(), nullptr);
    auto wins = All<game::WinObj>(*root);
    ASSERT_EQ(wins.size(), 1u);
    const vec3 spawn = root->transform().Find("PlayerMarker")->position();
    const vec3 exit = wins[0]->Center->position();
    std::vector<vec3> corners;
    // Starts as true, so the check passes only if FindPath itself reports a complete path. A path
    // can be found and still stop short of the exit, hence the two separate checks.
    bool partial = true;
    ASSERT_TRUE(surface->navMesh()->FindPath(spawn, exit, corners, partial));
    EXPECT_FALSE(partial) << "the exit of level " << n << " cannot be reached";

    // The exit's trigger is the pad as drawn: standing anywhere on the disc wins, and off it does not.
    {
        engine::Transform& exitNode = wins[0]->transform();
        auto* trigger = exitNode.gameObject().GetComponent<engine::BoxCollider>();
        engine::Transform* pad = exitNode.Find("Pad");
        ASSERT_TRUE(trigger && pad) << "level " << n;
        EXPECT_TRUE(trigger->isTrigger());
        const vec3 scale = exitNode.lossyScale();
        const vec3 box = exitNode.position() + trigger->center() * scale;
        const vec3 half = trigger->size() * scale * 0.5f;
        // The pad's scale is taken as its diameter. With a scale of 2 the radius is 1, and each
        // half side of the trigger has to lie between 0.95 and 1.25.
        const float radius = pad->lossyScale().x * 0.5f;
        EXPECT_NEAR(pad->lossyScale().z * 0.5f, radius, 1e-4f) << "level " << n << ": the pad is no disc";
        EXPECT_NEAR(pad->position().x, box.x, 0.05f) << "level " << n;
        EXPECT_NEAR(pad->position().z, box.z, 0.05f) << "level " << n;
        for (float h : {half.x, half.z}) {
            EXPECT_GE(h, radius - 0.05f) << "level " << n << ": the pad's rim does not win";
            EXPECT_LE(h, radius + 0.25f) << "level " << n << ": the trigger reaches well past the pad";
        }
    }

    // Guards: a Kill level's counter counts only patrolling guards; the knife alone must do.
    auto guards = All<game::BaseEnemy>(*root);
    EXPECT_FALSE(guards.empty());
    GameObject* barrier = nullptr;
    // Only direct children of the level's root are searched. The barrier stays null if there is
    // none, which the Key and Normal cases require.
    for (engine::Transform* c : root->transform().children())
        if (c->name() == game::level_names::kObjectiveBarrier) barrier = &c->gameObject();
    switch (lc->type) {
        case Kind::Kill:
            for (game::BaseEnemy* g : guards)
                EXPECT_NE(dynamic_cast<game::PatrollEnemy*>(g), nullptr) << g->name() << " is not patrolling";
            // One knife use per guard at least: a level with five guards needs a KnifeNum of 5 or
            // more.
            EXPECT_GE(lc->KnifeNum, static_cast<int>(guards.size()));
            ASSERT_NE(barrier, nullptr);
            EXPECT_TRUE(barrier->activeSelf());
            break;
        case Kind::Hostage: {
            // A set, because repeated codes count once: hostages coded A, A and B give two codes
            // and fail the check below.
            std::set<std::string> codes;
            for (game::Hostage* h : All<game::Hostage>(*root)) {
                codes.insert(h->hostageCode);
                EXPECT_NE(h->GetComponent<ui::ScaleAnim0>(), nullptr)
                    << h->name() << " cannot bounce at the win";
            }
            EXPECT_GE(codes.size(), 3u) << "the barrier opens at the third distinct code";
            ASSERT_NE(barrier, nullptr);
            EXPECT_TRUE(barrier->activeSelf());
            break;
        }
        case Kind::Key: {
            auto locks = All<game::LockObj>(*root);
            EXPECT_FALSE(locks.empty());
            for (game::LockObj* lock : locks) {
                bool found = false;
                // A key fits a lock by the name of its object, which must equal `lockName`
                // exactly. One match among all the keys is enough.
                for (game::KeyObj* key : All<game::KeyObj>(*root)) found |= key->name() == lock->lockName;
                EXPECT_TRUE(found) << "no key for lock " << lock->lockName;
                // The same name links a third place: the spawned player needs a child of that name
                // under KeyPoint. Renaming a key therefore means changing the key, the lock and
                // the player together.
                EXPECT_TRUE(lc->player()->transform().Find("KeyPoint/" + lock->lockName))
                    << "the player has no carried model of " << lock->lockName;
            }
            EXPECT_EQ(barrier, nullptr);
            break;
        }
        case Kind::Normal:
            EXPECT_EQ(barrier, nullptr);
            break;
    }

    // A weapon point guides the first weapon of every level, along the level's own path arrow.
    int first = 0;
    // Adds 0 or 1 per item, so the check below fails both when no item is marked as the first and
    // when several are.
    for (game::ScenePropItem* p : All<game::ScenePropItem>(*root)) first += p->IsFirst;
    EXPECT_EQ(first, 1);
    ui::ArrowTip* tip = ui::ArrowTip::Instance.get();
    ASSERT_NE(tip, nullptr) << "level " << n << " has no path arrow";
    // The instance is reached through a static, so this makes sure it is the arrow of the level
    // just loaded.
    EXPECT_TRUE(tip->gameObject().transform().IsChildOf(root->transform()));
    EXPECT_TRUE(tip->Arrow && tip->Cube);
}

// The end of Range is exclusive, so the tests run for levels 1 to kLevels.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::Range(1, kLevels + 1));

// The main scene's level count and the level templates agree: one template per level, none beyond.
TEST(ShippedLevels, OneTemplatePerLevelOfTheMainScene) {
    // With a count of 0 the loops over the levels would pass without checking anything, so this
    // has to stop the test first.
    ASSERT_GT(kLevels, 0) << "the main scene names no CurMaxLevel";
    const std::filesystem::path levels = std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content/levels";
    for (int n = 1; n <= kLevels; ++n)
        EXPECT_TRUE(std::filesystem::exists(levels / ("Level" + std::to_string(n) + ".json"))) << n;
    // Only the next number is tried; a file further on, after a gap, would not be noticed.
    EXPECT_FALSE(std::filesystem::exists(levels / ("Level" + std::to_string(kLevels + 1) + ".json")))
        << "a level template beyond the main scene's CurMaxLevel is never played";
}

// A killed guard's coins fly into the player to be picked up; they must not shove him.
TEST_F(ShippedLevel, DroppedCoinsDoNotShoveThePlayer) {
    GameObject* root = Load(1);
    ASSERT_NE(root, nullptr);
    Frames(3);
    GameObject* player = root->GetComponent<LevelController>()->player();
    ASSERT_NE(player, nullptr);
    const vec3 start = player->transform().position();
    // The gain is measured against the gold already held, so the test does not depend on the
    // starting amount.
    const int gold = game::PlayerData::Instance().CurGold();
    // Dropped to the side and above, about 2.5 m away, so the coins have to cross the space up to
    // the player's body. The 4 passed here must bring in 20 gold.
    game::SceneMoneyDropItem::CreateDropItem(start + vec3(2.5f, 1, 0.5f), 4);
    Frames(120);
    EXPECT_EQ(game::PlayerData::Instance().CurGold(), gold + 20) << "every coin reached the player";
    EXPECT_LT(glm::length(player->transform().position() - start), 0.05f);
}

// Together the levels use every kind, every level object and every guard kind.
TEST_F(ShippedLevel, TheLevelsUseEveryKindObjectAndGuard) {
    std::set<int> kinds;
    std::set<std::string> used;
    for (int n = 1; n <= kLevels; ++n) {
        GameObject* root = Load(n);
        ASSERT_NE(root, nullptr) << n;
        kinds.insert(static_cast<int>(root->GetComponent<LevelController>()->type));
        // typeid on a dereferenced component gives its real class, so each guard is recorded under
        // its own kind and not under the shared base.
        for (engine::Component* c : All<engine::Component>(*root)) used.insert(typeid(*c).name());
        // Each level is removed, and a frame run, before the next one loads, so that two levels do
        // not stand in the world together.
        engine::Destroy(root);
        Frame();
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
    // The readable label goes with each type because the text of typeid names is up to the
    // compiler; it serves only the failure message.
    const std::vector<std::pair<const char*, const char*>> wanted = {
        {"DoorSwitchGroup", typeid(game::DoorSwitchGroup).name()},
        {"DoorTrigger", typeid(game::DoorTrigger).name()},
        {"KeyObj", typeid(game::KeyObj).name()},
        {"LockObj", typeid(game::LockObj).name()},
        {"Cage", typeid(game::Cage).name()},
        {"BreakeObj", typeid(game::BreakeObj).name()},
        {"RoofGroup", typeid(game::RoofGroup).name()},
        {"WinObj", typeid(game::WinObj).name()},
        {"ScenePropItem", typeid(game::ScenePropItem).name()},
        {"SceneCashItem", typeid(game::SceneCashItem).name()},
        {"Hostage", typeid(game::Hostage).name()},
        {"HidingObj", typeid(game::HidingObj).name()},
        {"ColorChangeObj", typeid(game::ColorChangeObj).name()},
        {"ColorChangeObjCrawl", typeid(game::ColorChangeObjCrawl).name()},
        {"SpyCam", typeid(game::SpyCam).name()},
        {"PatrollEnemy", typeid(game::PatrollEnemy).name()},
        {"LookAroundEnemy", typeid(game::LookAroundEnemy).name()},
        {"IdleEnemy", typeid(game::IdleEnemy).name()},
    };
    // Matches the exact class: an object of a derived class does not count for its base. A new
    // kind of level object is covered only once it is added to the list above.
    for (const auto& [label, type] : wanted) EXPECT_TRUE(used.count(type)) << label << " is in no level";
}

}  // namespace
