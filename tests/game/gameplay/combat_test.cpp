/*
 * Exercises the player's attacks on guards: choosing a target, the timed strike, spending
 * ammunition, alarms, bullets and dropping an empty weapon. Some tests put a weapon in hand and
 * let frames carry the player from Idle through Attacking and back. Others set the state by hand
 * and call the strike event directly, which fixes the exact moment without running a frame.
 * Results are read from the player, the guards, the level's counters and the recorded screen
 * calls. The guards stay passive because the level is marked as not started.
 */
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log_capture.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/mesh_filter.h"
#include "game/attack_area.h"
#include "game/bullet.h"
#include "game/game_layers.h"
#include "game/hiding_obj.h"
#include "game/patroll_enemy.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec3;
using State = PlayerController::State;

namespace {

class CombatTest : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        level = MakeLevel();
        level->GetComponent<LevelController>()->IsGameStart = false;  // guards do not look
        player = SpawnPlayer();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use player without checking it.
        ASSERT_NE(player, nullptr);
        Step(2);
    }
    // Looks the component up in level at each call, so it must not be used once a test has
    // destroyed the level.
    LevelController& lc() { return *level->GetComponent<LevelController>(); }
    engine::GameObject* level = nullptr;
    PlayerController* player = nullptr;
};

// Works on the mesh's vertices in world space, so the scale and tilt of the circle's transform
// count as well as the mesh itself.
TEST_F(CombatTest, TheRangeCircleLiesFlatOnTheFloorAtTheWeaponsReach) {
    const struct {
        WeaponType weapon;
        float reach;
    } cases[] = {{WeaponType::Knife, WeaponConfig::KnifeRadius},
                 {WeaponType::Gun, WeaponConfig::GunRadius},
                 {WeaponType::Rifle, WeaponConfig::RifleRadius}};
    for (const auto& c : cases) {
        player->SetCurWeapon(c.weapon);
        Step(1);
        engine::Transform& circle = player->AttackCircle->transform();
        const engine::Mesh* mesh = circle.gameObject().GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_NE(mesh, nullptr);
        const vec3 centre = player->transform().position();
        // The limits start beyond reachable values, so the first vertex sets them. Reach is
        // measured on x and z only, since height is checked apart.
        float reach = 0, lowest = 1e9f, highest = -1e9f;
        for (const vec3& v : mesh->vertices()) {
            const vec3 w = circle.TransformPoint(v);
            reach = std::max(reach, glm::length(glm::vec2(w.x - centre.x, w.z - centre.z)));
            lowest = std::min(lowest, w.y);
            highest = std::max(highest, w.y);
        }
        EXPECT_NEAR(reach, c.reach, 0.01f) << int(c.weapon);
        EXPECT_NEAR(highest - lowest, 0.0f, 1e-4f) << "a disc on the floor, not a column";
        // The disc must also lie within 0.1 m above the player's own height, as a flat disc could
        // still float.
        EXPECT_LT(highest - centre.y, 0.1f);
    }
}

TEST_F(CombatTest, KnifeAttacksTheNearestGuardInRangeOnceAndItDiesOnce) {
    lc().KnifeNum = 2;
    lc().type = LevelController::LevelType::Kill;
    // The farther guard is spawned first, so a choice by list order instead of distance would pick
    // the wrong one.
    auto* far = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 4.5f));
    auto* near = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(3, 0.05f, 0));
    player->SetCurWeapon(WeaponType::Knife);
    // The circle shows at once, before any frame has run.
    EXPECT_TRUE(player->AttackCircle->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(player->AttackCircle->Radius, WeaponConfig::KnifeRadius);
    Step(1);
    EXPECT_EQ(player->CurState, State::Attacking);
    EXPECT_EQ(player->mTarget.get(), near);
    EXPECT_EQ(player->action(), 8);
    // 0.06 s rounds to 4 frames, about 0.067 s, which is just past the 0.05 s delay.
    Seconds(0.06);
    EXPECT_EQ(player->action(), 9) << "startAttack 0.05 s later";
    Seconds(0.3);
    EXPECT_EQ(near->CurState, BaseEnemy::State::Dead);
    EXPECT_NE(far->CurState, BaseEnemy::State::Dead);
    EXPECT_EQ(ui_.Count("KillEnemy"), 1);
    near->OnAttackByPlayer(3);  // a hit on a dead guard changes nothing
    EXPECT_EQ(ui_.Count("KillEnemy"), 1);
    // The dead guard has also left the shared list of guards.
    EXPECT_EQ(
        std::count(BaseEnemy::AllEnemys.begin(), BaseEnemy::AllEnemys.end(), engine::Ref<BaseEnemy>(near)),
        0);
    // The next Idle step attacks the other guard; the last knife empties the hand.
    Seconds(1.0);
    EXPECT_EQ(far->CurState, BaseEnemy::State::Dead);
    EXPECT_EQ(ui_.Count("KillEnemy"), 2);
    Seconds(1.0);
    // The guard died during the 0.3 s wait, so the two waits of one second since then cover the
    // full 2.0 s. The other guard died later and is not checked here.
    EXPECT_FALSE(near->gameObject().activeSelf()) << "switched off 2.0 s after death";
    EXPECT_EQ(lc().KnifeNum, 0);
    EXPECT_EQ(player->CurWeaponState, WeaponType::Empty);
    EXPECT_FALSE(player->AttackCircle->gameObject().activeSelf());
    // The weapon's model must leave the hand together with the weapon state.
    EXPECT_EQ(player->WeaponPoint->childCount(), 0);
    EXPECT_EQ(player->action(), 0);
}

// Capture comes 6 frames into the swing, before the blow lands. The blow and the end of the swing
// still lie ahead, and neither may hurt the guard, spend a knife or turn the dead player idle.
TEST_F(CombatTest, APlayerCaughtDuringHisSwingStaysCaughtAndTheBlowMisses) {
    lc().KnifeNum = 2;
    auto* guard = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(3, 0.05f, 0));
    player->SetCurWeapon(WeaponType::Knife);
    Step(1);
    ASSERT_EQ(player->CurState, State::Attacking);
    Seconds(0.1);
    player->OnCaughtByEnemy();
    Seconds(0.6);  // past the blow and the end of the swing
    EXPECT_EQ(player->CurState, State::Dead);
    EXPECT_NE(guard->CurState, BaseEnemy::State::Dead);
    EXPECT_EQ(lc().KnifeNum, 2);
}

// Each case starts from a clean field in one world: old guards gone, player idle, no last struck
// guard and the knife taken up afresh.
TEST_F(CombatTest, RangeBoundaryAndListOrderPickTheTarget) {
    struct Case {
        const char* name;
        std::vector<vec3> guards;
        int expect;  // index, or -1 for none
    };
    const float r = WeaponConfig::KnifeRadius;
    const std::vector<Case> cases = {
        {"exactly at the radius", {vec3(r, 0.05f, 0)}, 0},
        {"just outside", {vec3(r + 0.001f, 0.05f, 0)}, -1},
        {"equal distance: earlier wins", {vec3(2, 0.05f, 0), vec3(-2, 0.05f, 0)}, 0},
        {"nearer wins", {vec3(4, 0.05f, 0), vec3(0, 0.05f, 3)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Walks Snapshot() and tests each entry, because destroying guards while iterating the
        // live list could disturb the loop.
        for (auto& e : BaseEnemy::Snapshot())
            if (e) engine::Destroy(&e->gameObject());
        // Lets a frame pass with the old guards destroyed before new ones are spawned.
        Step(1);
        player->ToAlive();
        // The last struck guard is passed over as a target, so this memory must not carry over
        // from the case before.
        player->mLastStruck.reset();
        std::vector<BaseEnemy*> gs;
        // Offsets are taken from where the player stands now, and only their x and z are used.
        for (const vec3& p : c.guards)
            gs.push_back(
                SpawnGuard<BaseEnemy>("IdleEnemy", player->transform().position() + vec3(p.x, 0, p.z)));
        player->SetCurWeapon(WeaponType::Knife);
        lc().KnifeNum = 5;
        Step(1);
        if (c.expect < 0) {
            EXPECT_EQ(player->CurState, State::Idle);
        } else {
            EXPECT_EQ(player->CurState, State::Attacking);
            EXPECT_EQ(player->mTarget.get(), gs[static_cast<size_t>(c.expect)]);
        }
        // Empties the hand so that the next case does not begin with a knife already drawn.
        player->CancelWeapon();
    }
}

// The alarm reaches 15 m around the player: the listener at 14 m hears it and the guard at 15.5 m
// does not. Measured from the target at (0, 6), the listener would be about 15.2 m away and out of
// reach.
TEST_F(CombatTest, GunShotsUseAmmunitionAlarmGuardsAndEmptyTheHand) {
    lc().GunNum = 1;
    auto* target = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 6));
    auto* listener = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(14, 0.05f, 0));
    auto* deaf = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(15.5f, 0.05f, 0));
    player->SetCurWeapon(WeaponType::Gun);
    Step(1);
    ASSERT_EQ(player->CurState, State::Attacking);
    Seconds(0.3);
    EXPECT_EQ(lc().GunNum, 0);
    // The number is the integer value of WeaponType::Gun, as the recording screen writes it.
    EXPECT_EQ(ui_.Count("WeaponUsed 2"), 1);
    EXPECT_EQ(player->CurWeaponState, WeaponType::Empty);
    EXPECT_NE(listener->CurState, BaseEnemy::State::Idle) << "alarmed within 15 m";
    EXPECT_EQ(deaf->CurState, BaseEnemy::State::Idle);
    Seconds(0.5);
    EXPECT_EQ(target->CurState, BaseEnemy::State::Dead) << "the bullet hit its guard";
}

TEST_F(CombatTest, AWeaponTheScreenSwitchesToWhenAmmunitionRunsOutStaysInHand) {
    lc().GunNum = 1;
    lc().RifleNum = 2;
    SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 6));
    // The in-level screen answers an empty gun by choosing the rifle, inside the shot.
    ui_.onWeaponUsed = [this](WeaponType w) {
        // The rifle is chosen only if the counter has already dropped to 0, so the shot must lower
        // it before telling the screen. The drop of the spent weapon comes after this call and has
        // to notice that another weapon is now in hand.
        if (w == WeaponType::Gun && lc().GunNum <= 0) player->SetCurWeapon(WeaponType::Rifle);
    };
    player->SetCurWeapon(WeaponType::Gun);
    Step(1);
    Seconds(0.3);
    EXPECT_EQ(lc().GunNum, 0);
    EXPECT_EQ(player->CurWeaponState, WeaponType::Rifle) << "the rifle the screen chose is not dropped";
}

// A weapon toggle tapped during a gun's or a rifle's strike puts another weapon in hand before the
// shot's event: that shot was abandoned with its weapon. It fires nothing from the new hand, spends
// nothing of either counter, logs no error and leaves the player idle.
TEST_F(CombatTest, AShotAfterASwitchToAnotherWeaponIsAbandoned) {
    struct Case {
        WeaponType striking, switchedTo;
    };
    const Case cases[] = {{WeaponType::Gun, WeaponType::Knife},
                          {WeaponType::Rifle, WeaponType::Knife},
                          {WeaponType::Gun, WeaponType::Rifle},
                          {WeaponType::Rifle, WeaponType::Empty}};
    auto* target = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 6));
    // Keeps the guard in its place through all the cases.
    target->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    for (const Case& c : cases) {
        const std::string name = std::to_string(int(c.striking)) + " to " + std::to_string(int(c.switchedTo));
        lc().KnifeNum = 2;
        lc().GunNum = 2;
        lc().RifleNum = 2;
        // Writes the state directly, as if a strike were under way, so that the event can be
        // called at a chosen moment without waiting for the animation.
        player->CurWeaponState = c.striking;
        player->CurState = State::Attacking;
        player->mTarget = target;
        // SetCurWeapon ignores Empty, so only CancelWeapon can bring about an empty hand.
        if (c.switchedTo == WeaponType::Empty)
            player->CancelWeapon();
        else
            player->SetCurWeapon(c.switchedTo);
        // The capture starts after the switch, so only errors from the shot event count.
        engine::LogCapture log;
        // The event belongs to the weapon that began the strike, not to the one now in hand.
        c.striking == WeaponType::Gun ? player->GunShoot() : player->RifleShoot();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << name;
        // The three counters start at 2 each, so the sum stays 6 when nothing is spent.
        EXPECT_EQ(lc().GunNum + lc().RifleNum + lc().KnifeNum, 6) << name << ": ammunition was spent";
        EXPECT_TRUE(engine::FindObjectsOfType<Bullet>().empty()) << name << ": a shot was fired";
        EXPECT_EQ(player->CurState, State::Idle) << name;
        EXPECT_EQ(player->CurWeaponState, c.switchedTo) << name << ": the new weapon left the hand";
    }
}

TEST_F(CombatTest, AShotThroughAWallIsBlocked) {
    lc().GunNum = 3;
    auto* target = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 6));
    // The wall stands on the floor halfway to the guard and is 4 m wide, so it cuts the line of
    // sight. The player never starts an attack and keeps his 3 rounds.
    Wall(vec3(0, 1.25f, 3), vec3(4, 2.5f, 0.2f));
    player->SetCurWeapon(WeaponType::Gun);
    Seconds(1);
    EXPECT_EQ(player->CurState, State::Idle);
    EXPECT_EQ(lc().GunNum, 3);
    // A bullet fired into the wall stops there.
    Bullet::CreateBullet(vec3(0, 1, 0), vec3(0, 0, 1), 3, &target->gameObject());
    Seconds(0.5);
    // The bullet carries 3 points of damage, as many as a guard has, so a hit would have killed
    // him.
    EXPECT_NE(target->CurState, BaseEnemy::State::Dead);
}

TEST_F(CombatTest, BulletsExpire) {
    Bullet::CreateBullet(vec3(0, 1, 0), vec3(1, 0, 0), 3, nullptr);
    Step(1);
    EXPECT_EQ(engine::FindObjectsOfType<Bullet>().size(), 1u);
    // 2.1 s comes to 126 frames, and with the frame before them the bullet must have ended its
    // life by then.
    Seconds(2.1);
    EXPECT_TRUE(engine::FindObjectsOfType<Bullet>().empty());
}

// A shot in flight when its level goes (a restart, the next level) goes with it.
TEST_F(CombatTest, BulletsDieWithTheirLevel) {
    Bullet::CreateBullet(vec3(0, 1, 0), vec3(1, 0, 0), 3, nullptr);
    Step(1);
    const auto bullets = engine::FindObjectsOfType<Bullet>();
    ASSERT_EQ(bullets.size(), 1u);
    // Being a child of the level is what makes the bullet go when the level is destroyed.
    EXPECT_TRUE(bullets[0]->transform().IsChildOf(level->transform()));
    engine::Destroy(level);
    Step(1);
    EXPECT_TRUE(engine::FindObjectsOfType<Bullet>().empty()) << "the shot outlived its level";
}

// A knife event or a shot whose target is gone deals no damage and fires nothing, yet the ammunition
// still counts down, past 0 if need be, and the player still turns idle with the spent weapon dropped.
TEST_F(CombatTest, AStrikeAtAGoneTargetSpendsAmmunitionAndFiresNothing) {
    // The counter is a reference into the level's component, so the loop can set and read the real
    // count for the weapon under test.
    struct Case {
        WeaponType weapon;
        std::function<void()> event;
        int& counter;
    };
    const Case cases[] = {
        {WeaponType::Knife, [&] { player->EnemyAttackedByKnife(); }, lc().KnifeNum},
        {WeaponType::Gun, [&] { player->GunShoot(); }, lc().GunNum},
        {WeaponType::Rifle, [&] { player->RifleShoot(); }, lc().RifleNum},
    };
    // Stands 4 m away, within knife range, so it would be the one hit or alarmed if an event
    // looked for a new target. No frame runs in the loop, so the idle player cannot choose it
    // either.
    auto* bystander = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(4, 0.05f, 0));
    Step(1);
    for (const Case& c : cases) {
        c.counter = 0;
        player->CurWeaponState = c.weapon;
        player->CurState = State::Attacking;
        player->mTarget.reset();
        // Recorded calls pile up over the whole test, so the check compares with the count taken
        // before the event.
        const auto used = ui_.Count("WeaponUsed " + std::to_string(int(c.weapon)));
        c.event();
        EXPECT_EQ(c.counter, -1) << int(c.weapon) << ": the counter goes below 0";
        EXPECT_EQ(ui_.Count("WeaponUsed " + std::to_string(int(c.weapon))), used + 1);
        EXPECT_EQ(player->CurState, State::Idle);
        EXPECT_EQ(player->CurWeaponState, WeaponType::Empty);
        EXPECT_TRUE(engine::FindObjectsOfType<Bullet>().empty()) << int(c.weapon) << ": a shot was fired";
        EXPECT_EQ(bystander->CurState, BaseEnemy::State::Idle) << int(c.weapon) << ": a shot alarmed";
        EXPECT_EQ(bystander->mCurHp, 3);
    }
}

// The knife event tests no state: landing while the player sits in cover, it leaves him idle, still on
// the hidden layer.
TEST_F(CombatTest, AKnifeEventInCoverLeavesThePlayerIdleOnTheHiddenLayer) {
    engine::GameObject* cover = Spawn("LevelObjects/Cover", vec3(20, 0, 0));
    lc().KnifeNum = 2;
    player->Hide(*cover->GetComponent<HidingObj>());
    ASSERT_EQ(player->gameObject().layer(), game::layers::kHiddenPlayer);
    player->EnemyAttackedByKnife();
    EXPECT_EQ(player->CurState, State::Idle);
    EXPECT_EQ(player->gameObject().layer(), game::layers::kHiddenPlayer);
    // The blow has no target, yet it still costs a knife: 2 - 1 = 1.
    EXPECT_EQ(lc().KnifeNum, 1);
}

// A guard that survives a shot (the bullet stopped by a pane the aim sees through) is the last struck:
// while it is the nearest it is never shot at again, and the farther guard in range is not tried.
TEST_F(CombatTest, AStruckSurvivorIsNeverAttackedAgainWhileNearest) {
    lc().GunNum = 5;
    auto* near = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 4));
    // The farther guard is 5.7 m away. The line to him crosses z 2 at x 2, outside the pane's edge
    // at x 1, so he could be shot; only the rule about the nearest guard protects him.
    auto* far = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(4, 0.05f, 4));
    Wall(vec3(0, 1.25f, 2), vec3(2, 2.5f, 0.2f), "AimThrough");
    // The shot's alarm would send the guards running; they hold their places here.
    for (BaseEnemy* g : {near, far}) g->GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    player->SetCurWeapon(WeaponType::Gun);
    Seconds(1.5);
    ASSERT_EQ(lc().GunNum, 4) << "the first shot was not fired";
    EXPECT_EQ(player->mLastStruck.get(), near);
    EXPECT_NE(near->CurState, BaseEnemy::State::Dead) << "the pane did not stop the bullet";
    // Leaves the idle player time for further shots, so an unchanged count means that he chose not
    // to fire.
    Seconds(3);
    EXPECT_EQ(lc().GunNum, 4) << "the survivor or the farther guard was shot at again";
    EXPECT_EQ(player->CurState, State::Idle);
    EXPECT_NE(far->CurState, BaseEnemy::State::Dead);
}

// Empty is ignored as a choice: the rifle, its single model and its circle all stay.
TEST_F(CombatTest, SetCurWeaponEmptyKeepsTheHand) {
    player->SetCurWeapon(WeaponType::Rifle);
    player->SetCurWeapon(WeaponType::Empty);
    Step(1);
    EXPECT_EQ(player->CurWeaponState, WeaponType::Rifle);
    EXPECT_EQ(player->WeaponPoint->childCount(), 1);
    EXPECT_FLOAT_EQ(player->AttackCircle->Radius, WeaponConfig::RifleRadius);
}

}  // namespace
