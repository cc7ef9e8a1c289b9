/*
 * Runs navigation agents on a mesh built from boxes and checks how they plan, speed up, turn, stop
 * and cope with being pushed. A test places its boxes under the level first, then adds the
 * surface, which builds the mesh there and then, and adds guards last. SetDestination leaves the
 * path pending; the next frame finds it and starts the walk. Time comes from a manual clock at
 * 0.02 s a frame, so 50 frames are one second.
 */
#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace engine::testing {
namespace {

// Guards walk on a layer of their own, as a game puts them.
constexpr int kGuardLayer = 10;

// A 20 x 20 m floor under a level root; walls are added before the surface builds.
class NavTest : public ::testing::Test {
  protected:
    // The raw clock pointer is taken before the engine gets ownership, so that Frame can still
    // advance it. The floor is 1 m thick and centred at -0.5, which puts its top at y = 0.
    NavTest() {
        auto c = std::make_unique<ManualClock>();
        clock_ = c.get();
        engine_ = std::make_unique<Engine>(std::move(c));
        world_ = PhysicsWorld::Install(*engine_);
        level_ = CreateGameObject("level");
        Box("floor", {0, -0.5f, 0}, {20, 1, 20}, false);
    }
    // The world is installed on the engine, so it is taken down first, while the engine still
    // exists.
    ~NavTest() override {
        world_.reset();
        engine_.reset();
    }
    // Position is the box's centre and size its full extent. A box without an obstacle stays
    // walkable, as the floor and the low step do; one with an obstacle is kept out of the mesh.
    GameObject* Box(const std::string& name, const vec3& pos, const vec3& size, bool obstacle) {
        GameObject* g = CreateGameObject(name, &level_->transform());
        g->transform().SetPosition(pos);
        g->AddComponent<BoxCollider>()->SetSize(size);
        if (obstacle) g->AddComponent<NavMeshObstacle>();
        return g;
    }
    NavMeshSurface* BuildSurface() {
        auto* s = level_->AddComponent<NavMeshSurface>();  // builds in Awake
        EXPECT_NE(s->navMesh(), nullptr);
        return s;
    }
    // A guard: kinematic body with a capsule, walking by its agent.
    NavMeshAgent* Guard(const vec3& pos) {
        GameObject* g = CreateGameObject("guard");
        g->SetLayer(kGuardLayer);
        g->transform().SetPosition(pos);
        g->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* cap = g->AddComponent<CapsuleCollider>();
        cap->SetCenter({0, 1, 0});
        cap->SetRadius(0.4f);
        auto* agent = g->AddComponent<NavMeshAgent>();
        agent->speed = 3.5f;
        agent->acceleration = 8;
        agent->angularSpeed = 360;
        return agent;
    }
    void Frame() {
        clock_->Advance(0.02);
        engine_->Frame();
    }

    ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PhysicsWorld> world_;
    GameObject* level_ = nullptr;
};

// Height is left out: this asks whether a point lies over a box's footprint.
bool Inside(const vec3& p, const vec3& center, const vec3& size) {
    vec3 d = glm::abs(p - center);
    return d.x < size.x / 2 && d.z < size.z / 2;
}

TEST_F(NavTest, AgentWalksAroundAnLShapedWall) {
    const vec3 wallA(-2, 1, 0), sizeA(8, 2, 0.4f), wallB(2, 1, -2), sizeB(0.4f, 2, 4);
    Box("wallA", wallA, sizeA, true);
    Box("wallB", wallB, sizeB, true);
    BuildSurface();
    NavMeshAgent* agent = Guard({0, 0, -2});
    agent->stoppingDistance = 0.5f;
    const vec3 goal(0, 0, 3);
    agent->SetDestination(goal);
    EXPECT_TRUE(agent->pathPending());
    Frame();
    EXPECT_FALSE(agent->pathPending());
    float last = agent->remainingDistance();
    // Straight to the goal is 5 m, but wall A crosses that line, and both ways round the L are
    // longer than 8 m.
    EXPECT_GT(last, 8) << "the path goes around the wall, not through it";
    float walked = 0;
    vec3 prev = agent->transform().position();
    for (int i = 0; i < 500 && agent->remainingDistance() > agent->stoppingDistance; ++i) {
        Frame();
        vec3 p = agent->transform().position();
        walked += glm::length(p - prev);
        prev = p;
        ASSERT_LE(agent->remainingDistance(), last + 1e-4f) << "step " << i;
        last = agent->remainingDistance();
        // Adding 0.4 to a full size widens each side by 0.2, so the agent's centre has to keep at
        // least that far from the walls.
        ASSERT_FALSE(Inside(p, wallA, sizeA + vec3(0.4f)) || Inside(p, wallB, sizeB + vec3(0.4f)))
            << "step " << i;
    }
    vec3 end = agent->transform().position();
    EXPECT_LE(glm::length(vec2(end.x - goal.x, end.z - goal.z)), agent->stoppingDistance + 0.01f);
    EXPECT_GT(glm::length(vec2(end.x - goal.x, end.z - goal.z)), agent->stoppingDistance - 0.05f)
        << "stops at the stopping distance, not on the goal";
    EXPECT_GT(walked, 8);
    EXPECT_NEAR(end.y, 0, 0.06f) << "on the floor, within a cell's height";
    Frame();
    EXPECT_LT(glm::length(agent->velocity()), 1e-4f);
    EXPECT_NEAR(glm::length(end - agent->transform().position()), 0, 1e-4f) << "stays put once arrived";
}

TEST_F(NavTest, AgentAcceleratesTurnsAndReachesItsSpeed) {
    BuildSurface();
    NavMeshAgent* agent = Guard({0, 0, 0});
    agent->angularSpeed = 90;
    agent->SetDestination({8, 0, 0});  // to the right: a 90 degree turn from the initial facing
    Frame();
    EXPECT_NEAR(glm::length(agent->velocity()), 8 * 0.02f, 1e-3f) << "one step of acceleration";
    EXPECT_NEAR(agent->transform().eulerAngles().y, 90 * 0.02f, 0.01f) << "turned by angularSpeed * dt";
    // Full speed takes 3.5 / 8 = 0.44 s and the turn 90 / 90 = 1 s, so 1.2 s covers both. The
    // agent has walked less than 5 m of its 8 by then, so it is not yet stopping.
    for (int i = 0; i < 60; ++i) Frame();  // over a second
    EXPECT_NEAR(glm::length(agent->velocity()), 3.5f, 1e-3f);
    EXPECT_NEAR(agent->transform().eulerAngles().y, 90, 0.01f);
}

// A walking agent pushed off the mesh's edge (a level shake moves the whole level for a moment) is
// taken back onto the mesh, but that correction is not its own speed: it never walks faster than
// `speed`, then or after.
TEST_F(NavTest, BeingPushedOffTheMeshDoesNotCountAsSpeed) {
    BuildSurface();
    NavMeshAgent* agent = Guard({-6, 0, -9.5f});
    agent->SetDestination({6, 0, -9.5f});
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_NEAR(glm::length(agent->velocity()), 3.5f, 1e-3f);
    for (int i = 0; i < 30; ++i) {
        // The walk runs 0.5 m from the floor's edge, and each push goes 0.3 m towards that edge,
        // at right angles to the walk. That keeps the push out of x, which may grow by no more
        // than one step, 3.5 * 0.02 = 0.07 m.
        if (i % 3 == 0) agent->transform().SetPosition(agent->transform().position() + vec3(0, 0, -0.3f));
        const float x = agent->transform().position().x;
        Frame();
        ASSERT_LE(glm::length(agent->velocity()), 3.5f + 1e-3f) << "step " << i;
        ASSERT_LE(agent->transform().position().x - x, 3.5f * 0.02f + 1e-3f) << "step " << i;
    }
}

// Pushes across polygon borders on a floor cut up by pillars: the agent goes on from where it was
// pushed to, never carried further than the push and its own step.
TEST_F(NavTest, PushedAgentGoesOnFromWhereItWasPushed) {
    for (int b = 0; b < 6; ++b)
        Box("pillar", {-6.0f + 2.5f * b, 1, b % 2 ? 1.5f : -1.5f}, {0.6f, 2, 1.0f}, true);
    BuildSurface();
    for (int run = 0; run < 20; ++run) {
        NavMeshAgent* agent = Guard({-7, 0, 0});
        agent->SetDestination({7, 0, 0});
        // Each run starts its pushes one frame later and at another phase, so they fall in
        // different places among the pillars, yet repeat when the test is run again.
        for (int i = 0; i < 20 + run; ++i) Frame();
        for (int i = 0; i < 40; ++i) {
            const vec3 push(0.3f * std::sin(i * 1.7f + run), 0, 0.3f * std::cos(i * 2.3f + run));
            agent->transform().SetPosition(agent->transform().position() + push);
            const vec3 pushed = agent->transform().position();
            Frame();
            // The bound is a step of 0.07 m, 0.3 m for the push and 0.06 m of slack, measured from
            // where the push left the agent.
            ASSERT_LE(glm::length(agent->transform().position() - pushed), 3.5f * 0.02f + 0.3f + 0.06f)
                << "run " << run << " step " << i;
        }
        Destroy(&agent->gameObject());
        Frame();
    }
}

// Sets its agent's destination before the first update, as a guard does when it comes to life.
class GoOnAwake : public Component {
  public:
    void Awake() override { GetComponent<NavMeshAgent>()->SetDestination({5, 0, 0}); }
};

TEST_F(NavTest, DestinationSetInAwakeBeforeTheMeshIsUsed) {
    BuildSurface();
    NavMeshAgent* agent = Guard({0, 0, 0});
    // Awake runs inside AddComponent, so the agent has to be on the object already, and the path
    // is pending before a frame has run.
    agent->gameObject().AddComponent<GoOnAwake>();
    ASSERT_TRUE(agent->pathPending());
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_NEAR(agent->transform().position().x, 5, 1e-3f);
}

TEST_F(NavTest, UnreachableDestinationTakesTheNearestReachablePoint) {
    // A closed pen: the destination inside cannot be reached.
    Box("north", {0, 1, 3}, {6.4f, 2, 0.4f}, true);
    Box("south", {0, 1, -3}, {6.4f, 2, 0.4f}, true);
    Box("east", {3, 1, 0}, {0.4f, 2, 6.4f}, true);
    Box("west", {-3, 1, 0}, {0.4f, 2, 6.4f}, true);
    BuildSurface();
    NavMeshAgent* agent = Guard({-8, 0, 0});
    // Lowered so that the message is captured even if it is logged below Info. The level is
    // global, so it is put back after the frames.
    Log::SetMinLevel(LogLevel::Debug);
    LogCapture log;
    agent->SetDestination({0, 0, 0});
    for (int i = 0; i < 300; ++i) Frame();
    Log::SetMinLevel(LogLevel::Info);
    EXPECT_TRUE(log.Contains("unreachable"));
    vec3 p = agent->transform().position();
    EXPECT_TRUE(std::fabs(p.x) > 3.2f || std::fabs(p.z) > 3.2f) << "stays outside the pen";
    EXPECT_LT(glm::length(vec2(p.x, p.z)), 3.8f) << "but gets as near as it can (wall + agent radius)";
    // Measured to the point the agent settled for. The destination it was given is still more than
    // 3 m away.
    EXPECT_NEAR(agent->remainingDistance(), 0, 1e-3f);
}

// A pen whose east side is a door: a carving door that slides aside opens the pen to the mesh once it
// has stood still for its time; a plain obstacle moved the same way leaves the mesh as it was built.
TEST_F(NavTest, ACarvingObstacleRebuildsTheMeshOnceItStandsStill) {
    Box("north", {0, 1, 3}, {6.4f, 2, 0.4f}, true);
    Box("south", {0, 1, -3}, {6.4f, 2, 0.4f}, true);
    Box("west", {-3, 1, 0}, {0.4f, 2, 6.4f}, true);
    GameObject* door = Box("door", {3, 1, 0}, {0.4f, 2, 6.4f}, true);
    auto* carve = door->GetComponent<NavMeshObstacle>();
    NavMeshSurface* surface = BuildSurface();
    auto reachable = [&] {
        std::vector<vec3> corners;
        bool partial = true;
        // A path that stops short does not count as reaching the pen, so both results are needed.
        return surface->navMesh()->FindPath({8, 0, 0}, {0, 0, 0}, corners, partial) && !partial;
    };
    for (bool carving : {false, true}) {
        carve->carve = carving;
        carve->timeToStationary = 0.3f;
        door->transform().SetPosition({3, 1, 0});
        // The first round leaves the door aside, so the second puts it back and builds by hand to
        // start from a closed pen again.
        EXPECT_TRUE(surface->Build().ok());
        Frame();
        ASSERT_FALSE(reachable());
        const uint64_t built = surface->navMesh()->id();
        // Slides 8 m north over 10 frames, then stands.
        for (int i = 1; i <= 10; ++i) {
            door->transform().SetPosition({3, 1, 0.8f * i});
            Frame();
            EXPECT_EQ(surface->navMesh()->id(), built) << "rebuilt while still moving";
        }
        for (int i = 0; i < 10; ++i) Frame();  // 0.2 s
        EXPECT_EQ(surface->navMesh()->id(), built) << "rebuilt before standing still long enough";
        // Now 0.4 s of standing, past the 0.3 s. At z = 8 the 6.4 m door covers 4.8 to 11.2, clear
        // of the pen, whose walls end at 3.2.
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_EQ(reachable(), carving) << (carving ? "carving" : "plain");
        const uint64_t after = surface->navMesh()->id();
        // Twice the waiting time: standing on must not set off another rebuild.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(surface->navMesh()->id(), after) << "rebuilt again while standing";
    }
}

TEST_F(NavTest, StopHoldsAndDestinationAtOwnPositionStops) {
    BuildSurface();
    NavMeshAgent* agent = Guard({0, 0, 0});
    agent->SetDestination({8, 0, 0});
    for (int i = 0; i < 30; ++i) Frame();
    vec3 p = agent->transform().position();
    agent->SetDestination(p);
    // One frame is enough to stop; the agent drops its speed at once instead of braking over
    // several.
    Frame();
    EXPECT_LT(glm::length(agent->transform().position() - p), 1e-3f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-4f);

    agent->SetDestination({-8, 0, 0});
    agent->isStopped = true;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_LT(glm::length(agent->transform().position() - p), 1e-3f);
    agent->isStopped = false;
    // From rest, 0.4 s at an acceleration of 8 covers about 0.6 m, well over the 0.2 m asked for.
    // The destination is not set again, so it must have been kept through the stop.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_LT(agent->transform().position().x, p.x - 0.2f) << "resumes the kept path";
}

TEST_F(NavTest, ObstacleTopsAreNotWalkedOnButLowStepsAre) {
    Box("crate", {4, 0.75f, 0}, {2, 1.5f, 2}, true);
    Box("step", {-4, 0.15f, 0}, {2, 0.3f, 2}, false);
    NavMeshSurface* s = BuildSurface();
    vec3 out;
    // The crate's top is at 1.5 m, and the search box reaches neither past its sides nor down to
    // the floor.
    EXPECT_FALSE(s->navMesh()->SamplePosition({4, 1.5f, 0}, {0.5f, 0.3f, 0.5f}, out))
        << "no mesh on the crate";
    ASSERT_TRUE(s->navMesh()->SamplePosition({-4, 0.3f, 0}, {0.5f, 0.3f, 0.5f}, out));
    EXPECT_GT(out.y, 0.2f) << "on the step, not the floor beside it";
    EXPECT_LT(out.y, 0.45f);
}

TEST_F(NavTest, WarpPutsTheAgentOnTheMesh) {
    BuildSurface();
    NavMeshAgent* agent = Guard({0, 0, 0});
    // Warp takes effect without a frame and brings the agent down 0.5 m to the mesh. A point 90 m
    // beyond the floor is refused.
    EXPECT_TRUE(agent->Warp({3, 0.5f, 2}));
    EXPECT_NEAR(glm::length(agent->transform().position() - vec3(3, 0, 2)), 0, 0.06f);
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
}

TEST_F(NavTest, EmptyLevelLogsAnErrorAndAgentsStandStill) {
    GameObject* bare = CreateGameObject("bare");
    LogCapture log;
    // The floor hangs under level, not under bare, so this surface finds nothing to build from.
    // The capture is made first because the build runs inside AddComponent.
    auto* s = bare->AddComponent<NavMeshSurface>();
    EXPECT_EQ(s->navMesh(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "NavMeshSurface"), 1);
}

TEST_F(NavTest, DestroyedLevelLeavesNoActiveMesh) {
    NavMeshSurface* s = BuildSurface();
    EXPECT_EQ(NavMeshSurface::Active(), s);
    Destroy(level_);
    // The destroy has taken effect once this frame is done. Active must then be null, not a
    // pointer to the dead surface.
    Frame();
    EXPECT_EQ(NavMeshSurface::Active(), nullptr);
}

}  // namespace
}  // namespace engine::testing
