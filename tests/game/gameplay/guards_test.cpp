/*
 * Drives guards through their states in a simulated level and checks the state, pose, mark or drop
 * that results. The player starts at the origin, guards are spawned at chosen distances and angles
 * from him, and frames advance through Step and Seconds before public state is read back. A
 * stimulus comes either from placement, so that a guard's or camera's own frame finds the player,
 * or from a direct call to a handler such as OnCamCatchPlayer. Distances and waiting times are
 * picked just inside or just outside a limit, so changing a guard's tuning usually means changing
 * the numbers here too.
 */
#include <functional>
#include "engine/core/log_capture.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/eye_area.h"
#include "game/hiding_obj.h"
#include "game/hostage.h"
#include "game/idle_enemy.h"
#include "game/look_around_enemy.h"

#include "engine/time/time.h"
#include "game/patroll_enemy.h"
#include "game/scene_money_drop_item.h"
#include "game/spy_cam.h"
#include "tests/game/gameplay/gameplay_fixture.h"

using namespace game;
using engine::vec2;
using engine::vec3;
using GState = BaseEnemy::State;
using State = PlayerController::State;

namespace {

class GuardsTest : public gameplay_test::GameplayFixture {
  protected:
    // The level is made before the player, and two frames then run so that tests start from a
    // settled state. A fatal failure here makes GoogleTest skip the test body, which is why the
    // tests use player without checking it again.
    void SetUp() override {
        GameplayFixture::SetUp();
        level = MakeLevel();
        player = SpawnPlayer(vec3(0, 0.05f, 0));
        ASSERT_NE(player, nullptr);
        Step(2);
    }
    // GoogleTest builds a new fixture object for every test, so both pointers are filled afresh by
    // SetUp and carry nothing over.
    engine::GameObject* level = nullptr;
    PlayerController* player = nullptr;
};

// At 7 m the guard has to close the distance first, so the test separates being seen, which takes
// one frame, from being caught, which is given 3 s.
TEST_F(GuardsTest, APlayerInTheConeIsSeenChasedAndCaught) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    // The guard at z = 7 looks back toward -z, at the player.
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 7), 180);
    Step(1);
    EXPECT_EQ(g->CurState, GState::Attack);
    EXPECT_EQ(g->GetComponentInChildren<EyeArea>()->color(), g->GetComponentInChildren<EyeArea>()->Red);
    Seconds(3);
    EXPECT_EQ(player->CurState, PlayerController::State::Dead);
}

TEST_F(GuardsTest, ARevivedPlayerIsNotDetectedDuringTheGraceAndIsAfterIt) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    // The guard that caught the player stands over him, facing him.
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 4), 180);
    Seconds(1.5);
    ASSERT_EQ(player->CurState, PlayerController::State::Dead);
    Seconds(2.0);
    player->ToAlive();
    EXPECT_TRUE(player->InReviveGrace());
    // Looks the child up by name on each call instead of keeping a pointer, because the shield is
    // gone from the player once the grace is over, and a null result has to count as not shown.
    auto shieldShown = [&] {
        engine::Transform* s = player->transform().Find("ReviveShield");
        return s && s->gameObject().activeInHierarchy();
    };
    // One frame is enough for both effects of the revive: the shield appears and the guard
    // standing over the player drops its chase.
    Step(1);
    EXPECT_TRUE(shieldShown()) << "the grace is shown on the player";
    EXPECT_NE(g->CurState, GState::Attack) << "the chase ends at the revive";

    // No input for the whole grace: a footstep-free, in-view player is not caught nor alarmed on.
    Seconds(PlayerController::kReviveGraceSeconds - 0.2);
    // The wait stops about 0.2 s short of the end of the grace. The 0.5 s that follows therefore
    // lands roughly 0.3 s past it, so the two checks bracket the moment the protection ends.
    EXPECT_EQ(player->CurState, PlayerController::State::Idle);
    EXPECT_NE(g->CurState, GState::Attack);
    EXPECT_EQ(g->GetComponentInChildren<EyeArea>()->color(), g->GetComponentInChildren<EyeArea>()->Green);

    // Then the grace ends, the shield goes and the same guard sees him again.
    Seconds(0.5);
    EXPECT_FALSE(player->InReviveGrace());
    EXPECT_FALSE(player->transform().Find("ReviveShield"));
    Seconds(2.0);
    EXPECT_EQ(player->CurState, PlayerController::State::Dead);
    EXPECT_FALSE(player->InReviveGrace()) << "a capture ends the grace";
}

// A chase ends when a wall comes between, when the player leaves the cone, and
// when the player hides; beyond striking distance none of them catches him.
TEST_F(GuardsTest, AChaseIsLostBehindAWallOutOfTheConeAndWhileHiding) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    // The cover stands 30 m to the side, away from the three chases. The hiding case passes its
    // HidingObj straight to Hide, so the player need not walk there.
    engine::GameObject* cover = Spawn("LevelObjects/Cover", vec3(-30, 0, 0));
    HidingObj& spot = *cover->GetComponent<HidingObj>();
    struct Case {
        const char* what;
        std::function<void(BaseEnemy&)> escape;
    };
    // Each escape runs while the guard is already chasing, so positions are read at that moment.
    // The wall goes at the midpoint of the two, about z = 3.75, with its centre at 1.25, half its
    // height of 2.5, so it rises from the floor. The sidestep of 7 m lies at right angles to a
    // guard facing -z and is still shorter than the 8 m sight radius, so it is the angle and not
    // the range that loses the player.
    const Case cases[] = {
        {"a wall between",
         [&](BaseEnemy& g) {
             const vec3 mid = (g.transform().position() + player->transform().position()) * 0.5f;
             Wall(vec3(mid.x, 1.25f, mid.z), vec3(4, 2.5f, 0.2f));
         }},
        {"out of the cone",
         [&](BaseEnemy& g) { player->transform().SetPosition(g.transform().position() + vec3(7, 0, 0)); }},
        {"hiding", [&](BaseEnemy&) { player->Hide(spot); }},
    };
    // Moves each case 20 m along x, so the wall left standing by the first case cannot hide the
    // player from the later guards.
    float x = 0;
    for (const Case& c : cases) {
        player->transform().SetPosition(vec3(x, 0.05f, 0));
        // 7.5 m is inside the 8 m sight radius but leaves enough room that the guard cannot strike
        // in the few frames before the escape is judged.
        auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(x, 0.05f, 7.5f), 180);
        Step(1);
        ASSERT_EQ(g->CurState, GState::Attack) << c.what;
        c.escape(*g);
        Step(3);
        EXPECT_NE(g->CurState, GState::Attack) << c.what << ": the chase went on";
        EXPECT_NE(player->CurState, PlayerController::State::Dead) << c.what;
        // Only the hiding case gets here with the player in cover; without leaving it he would
        // stay unseen if another case followed.
        if (player->CurState == PlayerController::State::Hiding) player->LeaveHide(spot);
        engine::Destroy(&g->gameObject());
        x += 20;
    }
}

// A guard killed by the player drops exactly four coins and shakes the level once.
TEST_F(GuardsTest, AGuardsDeathDropsFourCoinsAndShakesTheLevel) {
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, -6));
    Step(1);
    auto* lc = level->GetComponent<LevelController>();
    // Coins are compared with this count rather than with zero, so any already in the level do not
    // matter. No frame runs between the hits and the checks: the drop and the shake must happen
    // inside OnAttackByPlayer itself.
    const auto coins = engine::FindObjectsOfType<SceneMoneyDropItem>().size();
    g->OnAttackByPlayer(1);
    EXPECT_EQ(engine::FindObjectsOfType<SceneMoneyDropItem>().size(), coins) << "a hit that does not kill";
    EXPECT_FALSE(lc->mShaking);
    // Together the two hits deal 6, so the test needs a guard whose health is above 1 and not
    // above 6.
    g->OnAttackByPlayer(5);
    EXPECT_EQ(g->CurState, GState::Dead);
    EXPECT_TRUE(lc->mShaking);
    EXPECT_EQ(engine::FindObjectsOfType<SceneMoneyDropItem>().size(), coins + 4);
    g->OnAttackByPlayer(5);  // the dead take no hits
    EXPECT_EQ(engine::FindObjectsOfType<SceneMoneyDropItem>().size(), coins + 4);
}

// The player is hidden before the guard exists; in the other order the guard could see him first.
// A whole second without a reaction is then set against a single frame after he leaves, with
// neither of them having moved.
TEST_F(GuardsTest, HidingInCoverIsNotSeenAndLeavingItInSightIs) {
    engine::GameObject* cover = Spawn("LevelObjects/Cover", vec3(0, 0, 0));
    player->Hide(*cover->GetComponent<HidingObj>());
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 7), 180);
    Seconds(1);
    EXPECT_EQ(g->CurState, GState::Idle);
    player->LeaveHide(*cover->GetComponent<HidingObj>());
    Step(1);
    EXPECT_EQ(g->CurState, GState::Attack);
}

// Pins the borders of sight by placing one guard per case and running one frame, too short for a
// chase to change the geometry. Near the guard the view is wider than the far cone, and right
// behind its back the player raises an alarm instead of a chase.
TEST_F(GuardsTest, ConeNearFieldAndRangeEdges) {
    struct Case {
        const char* name;
        vec3 offset;  // from the guard, which faces +z
        GState expect;
    };
    // Has to equal the radius the spawned guard uses, since the last two cases sit exactly on it
    // and 0.01 beyond it.
    const float r = 8.0f;
    // Offsets run from the guard to the player. The first one works out to about (4.83, 0, 0.85):
    // almost fully sideways, yet still in front of the guard.
    const std::vector<Case> cases = {
        {"80 degrees off, 4.9 away: near field",
         vec3(std::sin(80 * engine::kDeg2Rad), 0, std::cos(80 * engine::kDeg2Rad)) * 4.9f, GState::Attack},
        {"behind, 4.9 away: not seen", vec3(0, 0, -4.9f), GState::Idle},
        {"behind, 2.9 away: alarm", vec3(0, 0, -2.9f), GState::OnSpyCamCatch},
        {"exactly at Radius", vec3(0, 0, r), GState::Attack},
        {"just past Radius", vec3(0, 0, r + 0.01f), GState::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards of earlier cases go first and a frame runs after that, so that a leftover guard
        // neither acts on the player nor stands in the new one's way.
        for (auto& e : BaseEnemy::Snapshot())
            if (e) engine::Destroy(&e->gameObject());
        Step(1);
        player->toIdle();  // alive again, without the grace of a revive
        // The player stays put and the guard is placed around him. For the offset (0, 0, -2.9) the
        // guard lands 2.9 further along +z and, facing +z, has the player behind its back.
        const vec3 at = player->transform().position() - c.offset;
        auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(at.x, 0.05f, at.z), 0);
        Step(1);
        EXPECT_EQ(g->CurState, c.expect);
    }
}

TEST_F(GuardsTest, AlarmTurnsAndRunsAtFixedDelaysAndIsIgnoredInAttack) {
    // Alarms, turning and running all go on with this flag off, as the expectations below show.
    level->GetComponent<LevelController>()->IsGameStart = false;
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(20, 0.05f, 0));
    Step(1);
    g->OnCamCatchPlayer(vec3(25, 0, 0));
    EXPECT_EQ(g->CurState, GState::OnSpyCamCatch);
    EXPECT_EQ(ui_.Count("!"), 1);
    // The two waits bracket the first delay: still alarmed after 0.05 s, turning after 0.12 s. The
    // next 0.2 s does the same for the run, which must have begun by 0.32 s.
    Seconds(0.05);
    EXPECT_EQ(g->CurState, GState::OnSpyCamCatch);
    Seconds(0.07);
    EXPECT_EQ(g->CurState, GState::TurnToSpyCam);
    // This second alarm must not push the run back; the next check still follows the timing of the
    // first one.
    g->OnCamCatchPlayer(vec3(0));  // ignored while turning
    Seconds(0.2);
    EXPECT_EQ(g->CurState, GState::RunToSpyCam);
    Seconds(3.1);
    EXPECT_EQ(g->CurState, GState::Idle) << "the run ends after 3 s";

    // A chasing guard takes no alarm: no mark, no turn, no run.
    g->CurState = GState::Attack;
    const int marks = ui_.Count("!");
    g->OnCamCatchPlayer(vec3(25, 0, 0));
    EXPECT_EQ(g->CurState, GState::Attack);
    EXPECT_EQ(ui_.Count("!"), marks);
    // Looks for the pending delayed call by its method name, so the string has to follow any
    // renaming. The 0.4 s wait after it outlasts the 0.32 s an accepted alarm needs to reach the
    // run.
    EXPECT_FALSE(g->IsInvoking("toTurnToSpyCam"));
    Seconds(0.4);
    // The checks rule out the two alarm states rather than demand Attack, because a guard with no
    // player in view may give up the chase meanwhile.
    EXPECT_NE(g->CurState, GState::TurnToSpyCam);
    EXPECT_NE(g->CurState, GState::RunToSpyCam);
}

TEST_F(GuardsTest, GunshotsAlarmWithinTheirDistance) {
    auto* nearG = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(15, 0.05f, 0));
    auto* farG = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(15.01f, 0.05f, 10));
    Step(1);
    // Shots at the guards' own height (they stand where the nav mesh puts them): exactly 15 m away
    // still wakes one; 15.01 m does not.
    const float y = nearG->transform().position().y;
    nearG->OnGunShoot(vec3(0, y, 0));
    farG->OnGunShoot(vec3(0, y, 10));
    EXPECT_EQ(nearG->CurState, GState::OnSpyCamCatch);
    EXPECT_EQ(farG->CurState, GState::Idle);
}

// Two clocks are tested together. Steps come 0.3 s apart, under the 0.5 s pause that ends
// listening, and fall at 0, 0.3, 0.6, 0.9 and 1.2 s; the last is the first one more than 1 s after
// the start, so it alone triggers the run.
TEST_F(GuardsTest, FootstepsTurnTheGuardThenSendItRunning) {
    level->GetComponent<LevelController>()->IsGameStart = false;
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(0, 0.05f, 5));
    Step(1);
    const vec3 step(4, 0.05f, 5);  // to the guard's right
    g->OnStepNear(step);
    EXPECT_EQ(g->CurState, GState::OnStepNear);
    EXPECT_EQ(ui_.Count("?"), 1);
    for (int i = 0; i < 3; ++i) {
        Seconds(0.3);
        g->OnStepNear(step);
        EXPECT_EQ(g->CurState, GState::OnStepNear) << "steps within 1 s keep it listening";
    }
    // A dot product above 0.5 means the guard faces within 60 degrees of the steps, so the turn
    // need not be complete.
    EXPECT_GT(glm::dot(g->transform().forward(), vec3(1, 0, 0)), 0.5f) << "it turns toward the steps";
    Seconds(0.3);
    g->OnStepNear(step);
    EXPECT_EQ(g->CurState, GState::RunToSpyCam) << "a step 1 s after the first sends it running";
    // A pause of 0.5 s returns a listener to idle.
    auto* h = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(30, 0.05f, 0));
    Step(1);
    h->OnStepNear(vec3(30, 0.05f, 2));
    Seconds(0.55);
    EXPECT_EQ(h->CurState, GState::Idle);
}

// The guards stand about 28 m from the player, far beyond their own 8 m sight, so the alarm can
// only have come from the camera.
TEST_F(GuardsTest, SecurityCameraAlarmsEveryGuardAtThePlayersPosition) {
    engine::GameObject* cam = Spawn("LevelObjects/SecurityCamera", vec3(0, 0, -40));
    // Aim the camera's axis straight at the player, whatever its height.
    auto* spy = cam->GetComponent<SpyCam>();
    spy->ForwardSimbal->LookAt(player->transform().position());
    auto* a = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(20, 0.05f, 20));
    auto* b = SpawnGuard<PatrollEnemy>("PatrollEnemy", vec3(-20, 0.05f, 20));
    // A route of one point, the patroller's own transform, is not empty and yet gives it nowhere
    // to walk.
    b->PatrollPoint = {&b->transform()};
    Step(1);
    EXPECT_EQ(a->CurState, GState::OnSpyCamCatch);
    EXPECT_EQ(b->CurState, GState::OnSpyCamCatch);
    player->transform().SetPosition(vec3(30, 0.05f, 0));  // out of the cone
    Seconds(0.4);
    EXPECT_EQ(a->CurState, GState::RunToSpyCam);
}

TEST_F(GuardsTest, GuardKinds) {
    level->GetComponent<LevelController>()->IsGameStart = false;
    // A look-around guard sweeps between fixed world directions, whatever its facing.
    auto* look = SpawnGuard<LookAroundEnemy>("LookAroundEnemy", vec3(10, 0.05f, 0), 180);
    Step(1);
    EXPECT_TRUE(look->mArrived);
    Seconds(1.05);
    // Turning +z by -30 degrees about the vertical gives about (-0.5, 0, 0.87). The guard was
    // spawned facing -z, so reaching this direction shows that the sweep ignores its facing. A dot
    // product of 0.99 allows about 8 degrees of error.
    const vec3 left = engine::math::AngleAxis(-30, engine::math::Up()) * vec3(0, 0, 1);
    EXPECT_GT(glm::dot(look->transform().forward(), left), 0.99f);
    EXPECT_EQ(look->action(), 1) << "the walking pose while sweeping";
    Seconds(1.0);
    const vec3 right = engine::math::AngleAxis(30, engine::math::Up()) * vec3(0, 0, 1);
    EXPECT_GT(glm::dot(look->transform().forward(), right), 0.99f);

    // A standing guard keeps its post and turns back to its first facing.
    auto* idle = SpawnGuard<IdleEnemy>("IdleEnemy", vec3(-10, 0.05f, 0), 90);
    Step(1);
    // Turns the guard 90 degrees away from its spawn facing of +x by force; it has one second to
    // come back on its own.
    idle->transform().SetForward(vec3(0, 0, 1));
    Seconds(1);
    EXPECT_GT(glm::dot(idle->transform().forward(), vec3(1, 0, 0)), 0.98f);
    EXPECT_NEAR(glm::distance(idle->transform().position(), vec3(-10, 0.05f, 0)), 0, 0.2f);
}

// Samples the target index every frame and keeps it only when it changes, so 0, 0, 1, 1, 2 becomes
// 0, 1, 2. Four entries hold three changes, which is enough to include the wrap from the last
// point back to the first.
TEST_F(GuardsTest, PatrolVisitsItsPointsInOrder) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    level->GetComponent<LevelController>()->IsGameStart = false;
    engine::GameObject* p0 = engine::CreateGameObject("P0");
    engine::GameObject* p1 = engine::CreateGameObject("P1");
    engine::GameObject* p2 = engine::CreateGameObject("P2");
    p0->transform().SetPosition(vec3(10, 0, 10));
    p1->transform().SetPosition(vec3(10, 0, 14));
    p2->transform().SetPosition(vec3(14, 0, 14));
    auto* g = SpawnGuard<PatrollEnemy>("PatrollEnemy", vec3(10, 0.05f, 10));
    // The points are set after the spawn but before the first Step, so the patroller has its route
    // when its frames begin.
    g->PatrollPoint = {&p0->transform(), &p1->transform(), &p2->transform()};
    std::vector<int> visited;
    for (int i = 0; i < 60 * 12; ++i) {
        Step(1);
        if (visited.empty() || visited.back() != g->mPatrolIndex) visited.push_back(g->mPatrolIndex);
    }
    ASSERT_GE(visited.size(), 4u);
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], (visited[i - 1] + 1) % 3);
}

// A patroller placed by a level's overrides with a gap in its route would stop for good at the gap;
// its route is reported as a content error when it comes to life, once.
TEST_F(GuardsTest, APlacedPatrollerWithAGapInItsRouteIsAContentError) {
    level->GetComponent<LevelController>()->IsGameStart = false;
    // Each row is the JSON text of a route and the error it must cause, with null for a route that
    // is accepted.
    const struct {
        const char* points;
        const char* error;
    } kRoutes[] = {
        {R"(["P0", "P1"])", nullptr},
        {R"([])", "'Patroller': no patrol point"},
        {R"(["P0", null])", "'Patroller': patrol point [1] is not set"},
        {R"([null, "P1"])", "'Patroller': patrol point [0] is not set"},
    };
    int n = 0;
    for (const auto& route : kRoutes) {
        SCOPED_TRACE(route.points);
        // Every route gets a path of its own, Route0 to Route3, so no spawn can pick up content
        // written for an earlier one.
        const std::string path = "fixture/Route" + std::to_string(n++);
        WriteContent(path + ".json",
                     std::string(R"({"name":"Route","children":[{"name":"P0","position":[10,0,10]},
                        {"name":"P1","position":[10,0,14]},
                        {"name":"Patroller","template":"Guards/PatrollEnemy","position":[10,0.05,10],
                         "override":[{"type":"PatrollEnemy","PatrollPoint":)") +
                         route.points + "}]}]}");
        // Opened before the spawn and closed at the end of each pass, so it holds the messages of
        // this route alone. Two frames run before counting, so an error repeated every frame would
        // show up as 2.
        engine::LogCapture log;
        engine::GameObject* placed = Spawn(path);
        ASSERT_NE(placed, nullptr);
        Step(2);
        if (route.error)
            EXPECT_EQ(log.Count(engine::LogLevel::Error, route.error), 1);
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Error, "PatrollEnemy"), 0);
        engine::Destroy(placed);
        Step(1);
    }
}

// An alarm that pulls a patroller off its round, on its way to the third point, sends it back to the
// first point afterwards, not to where it was going.
TEST_F(GuardsTest, APatrollerInterruptedAtItsThirdPointRestartsAtItsFirst) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    level->GetComponent<LevelController>()->IsGameStart = false;
    std::vector<engine::GameObject*> points;
    for (vec3 at : {vec3(10, 0, 10), vec3(10, 0, 14), vec3(14, 0, 14)}) {
        points.push_back(engine::CreateGameObject("P"));
        points.back()->transform().SetPosition(at);
    }
    auto* g = SpawnGuard<PatrollEnemy>("PatrollEnemy", vec3(10, 0.05f, 10));
    for (auto* p : points) g->PatrollPoint.push_back(&p->transform());
    // The index names the point being walked to, so the loop stops as the guard sets out from the
    // second point. The frame limit keeps a stuck guard from hanging the test, and the assertion
    // after it tells the two outcomes apart.
    for (int i = 0; i < 60 * 12 && g->mPatrolIndex != 2; ++i) Step(1);
    ASSERT_EQ(g->mPatrolIndex, 2) << "never set out for the third point";
    g->OnCamCatchPlayer(vec3(6, 0, 14));
    ASSERT_EQ(g->CurState, GState::OnSpyCamCatch);
    for (int i = 0; i < 60 * 6 && g->CurState != GState::Patroll; ++i) Step(1);
    ASSERT_EQ(g->CurState, GState::Patroll);
    EXPECT_EQ(g->mPatrolIndex, 0);
    // Stops at the first change of index. It must be 1; a guard that took up its old target would
    // show 2.
    for (int i = 0; i < 60 * 8; ++i) {
        Step(1);
        if (g->mPatrolIndex != 0) break;
    }
    EXPECT_EQ(g->mPatrolIndex, 1) << "the round did not go on from its first point";
}

// A look-around guard pulled off its post walks back and starts a new sweep there, to the left first.
TEST_F(GuardsTest, ALookAroundGuardPulledAwayStartsANewSweep) {
    ASSERT_TRUE(NavReady()) << "the fixture level built no nav mesh: guards cannot walk";
    level->GetComponent<LevelController>()->IsGameStart = false;
    auto* g = SpawnGuard<LookAroundEnemy>("LookAroundEnemy", vec3(-10, 0.05f, 10));
    Seconds(0.5);
    ASSERT_TRUE(g->mArrived);
    // Wait for the right-hand half of a sweep.
    for (int i = 0; i < 60 * 10 && g->mSweepLeft; ++i) Step(1);
    ASSERT_FALSE(g->mSweepLeft);
    g->OnCamCatchPlayer(vec3(-10, 0, 15));
    // Read from the clock that mSweepStartTime is compared with. The new sweep must start more
    // than 3 s later, because the run to the alarm comes before the walk back.
    const float pulled = engine::Time::realtimeSinceStartup();
    for (int i = 0; i < 60 * 6 && g->CurState != GState::Idle; ++i) Step(1);
    ASSERT_EQ(g->CurState, GState::Idle);
    EXPECT_FALSE(g->mArrived) << "back at idle before walking back";
    for (int i = 0; i < 60 * 8 && !g->mArrived; ++i) Step(1);
    ASSERT_TRUE(g->mArrived);
    EXPECT_TRUE(g->mSweepLeft) << "the new sweep starts to the left";
    EXPECT_GT(g->mSweepStartTime, pulled + 3.0f);
    EXPECT_LT(glm::distance(g->transform().position(), g->mPost), 1.0f) << "the sweep starts off its post";
}

// With the player out of sight, a guard that sees the followers kills them one strike each, the strikes
// at least 1.0 s apart.
TEST_F(GuardsTest, AGuardKillsTheFollowersItSeesOneStrikeASecondApart) {
    if (!NavReady()) GTEST_SKIP() << "the navigation layer builds no nav mesh yet";
    engine::GameObject* cover = Spawn("LevelObjects/Cover", vec3(0, 0, 0));
    player->Hide(*cover->GetComponent<HidingObj>());
    // Builds a bare follower by hand: a Hostage with an inactive cage, already marked safe and
    // entered in the player's list. The fields are filled before any frame runs on it.
    auto follower = [&](const char* name, vec3 at) {
        engine::GameObject* go = engine::CreateGameObject(name);
        go->transform().SetPosition(at);
        engine::GameObject* cage = engine::CreateGameObject("Cage", &go->transform());
        cage->SetActive(false);
        auto* h = go->AddComponent<Hostage>();
        h->mCage = cage;
        h->safe = true;
        player->hostages.push_back(h);
        return h;
    };
    // Seen from the guard, A is 3 m straight ahead and B about 3.6 m away, 13 degrees to the side,
    // so both are in view from the start.
    Hostage* a = follower("A", vec3(20, 0.05f, 7));
    Hostage* b = follower("B", vec3(20.8f, 0.05f, 6.5f));
    auto* g = SpawnGuard<BaseEnemy>("IdleEnemy", vec3(20, 0.05f, 10), 180);
    std::vector<float> strikes;
    int last = -1;
    for (int i = 0; i < 60 * 5 && !(a->dead && b->dead); ++i) {
        Step(1);
        const int act = g->action();
        // Action 2 is the strike pose and lasts for several frames, so only the frame that enters
        // it is recorded. Starting last at -1 lets a strike on the very first frame count as well.
        if (act == 2 && last != 2) strikes.push_back(engine::Time::time());
        last = act;
    }
    EXPECT_TRUE(a->dead && b->dead);
    EXPECT_EQ(player->CurState, State::Hiding) << "the hidden player was struck";
    ASSERT_EQ(strikes.size(), 2u);
    // The small tolerance absorbs rounding in the float times. The upper bound of 1.2 s leaves a
    // few frames for the guard to turn to its second target.
    EXPECT_GE(strikes[1] - strikes[0], 1.0f - 1e-3f);
    EXPECT_LT(strikes[1] - strikes[0], 1.2f) << "the second strike waited for more than its cooldown";
    EXPECT_TRUE(player->hostages.empty());
}

}  // namespace
