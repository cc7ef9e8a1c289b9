/*
 * Checks which enter and exit hooks objects receive as bodies touch, part, change layer, get
 * switched off or are destroyed. Scenes attach a ContactLog before the first frame, so the first
 * enter is not missed, then step the world and compare the recorded strings. ElementsAre demands
 * the exact sequence, so a repeated enter or a stray exit fails a test just as a lost one does.
 * Hooks are checked on both sides of a contact in several scenes, since each object's log names
 * the other.
 */
#include <algorithm>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using L = TestLayers;
using ::testing::ElementsAre;

// A player-like body pressed against a 3 m wall while walking along it, through 100 steps.
class SlidingTest : public PhysicsTest {
  protected:
    // The wall fills x = -1 to 0 and z = 0 to 3. The capsule's radius equals its x of 0.45, so it
    // starts just touching the wall's face, at the z = 0 end.
    SlidingTest() {
        wall = Box("wall", {-0.5f, 1, 1.5f}, {1, 2, 3}, L::kWall);
        player = Object("player", {0.45f, 1, 0}, L::kPlayer);
        player->AddComponent<CapsuleCollider>()->SetRadius(0.45f);
        body = Body(player, false);
        body->SetFreezeRotation(true);
        playerLog = Log(player);
        wallLog = Log(wall);
    }
    // The velocity is set anew before each step because the contact takes away the part that
    // points into the wall. The callback runs before the frame, so a layer changed in it already
    // counts in that step. An empty callback is skipped.
    void Walk(int steps, const std::function<void(int)>& each = nullptr) {
        for (int i = 0; i < steps; ++i) {
            body->SetVelocity({-1.0f, 0, 2.5f});  // into the wall and along it
            if (each) each(i);
            Frame();
        }
    }
    GameObject* wall;
    GameObject* player;
    Rigidbody* body;
    ContactLog* playerLog;
    ContactLog* wallLog;
};

TEST_F(SlidingTest, OneEnterAndOneExitAlongTheWall) {
    Walk(100);  // 5 m along a 3 m wall
    EXPECT_THAT(playerLog->events, ElementsAre("CollisionEnter:wall", "CollisionExit:wall"));
    EXPECT_THAT(wallLog->events, ElementsAre("CollisionEnter:player", "CollisionExit:player"));
    // Past z = 3 by more than the radius of 0.45, so the capsule has cleared the wall's end and
    // the exit is due.
    EXPECT_GT(player->transform().position().z, 3.5f);
    EXPECT_NEAR(glm::length(player->transform().rotation() - quat(1, 0, 0, 0)), 0, 1e-5f)
        << "rotation locked";
}

TEST_F(SlidingTest, LayerChangeMidContactSendsNothing) {
    // 60 steps of 0.05 m reach z = 3 at most, still beside the wall, so no exit can come from
    // walking off its end. The matrix treats both player layers alike towards the wall, so the
    // contact must live through both changes.
    Walk(60, [&](int i) {
        if (i == 20) player->SetLayer(L::kHiddenPlayer);
        if (i == 40) player->SetLayer(L::kPlayer);
    });
    EXPECT_THAT(playerLog->events, ElementsAre("CollisionEnter:wall"));
}

TEST_F(SlidingTest, LayerThatNoLongerMeetsTheWallEndsTheContact) {
    // A copy, which has no effect on the world until it is handed back below.
    CollisionMatrix m = world_->collisionMatrix();
    m.Set(L::kHiddenPlayer, L::kWall, false);
    world_->SetCollisionMatrix(m);
    // At step 20 the player is at most 1 m along the 3 m wall, so the exit can only come from the
    // layer change.
    Walk(30, [&](int i) {
        if (i == 20) player->SetLayer(L::kHiddenPlayer);
    });
    EXPECT_THAT(playerLog->events, ElementsAre("CollisionEnter:wall", "CollisionExit:wall"));
}

TEST_F(PhysicsTest, KinematicBodyEnteringATriggerGetsTheEnter) {
    GameObject* cover = Box("cover", {3, 0, 0}, vec3(1), L::kTrigger, true);
    GameObject* guard = Box("guard", {0, 0, 0}, vec3(0.5f), L::kEnemy);
    Body(guard, true);
    ContactLog* guardLog = Log(guard);
    ContactLog* coverLog = Log(cover);
    for (int i = 0; i < 60; ++i) {
        // The guard is placed by its transform, 0.1 m a step. With half sizes of 0.25 and 0.5 it
        // overlaps the cover from about x = 2.25 to 3.75, then goes on to 5.9 and leaves it.
        guard->transform().SetPosition({i * 0.1f, 0, 0});
        Frame();
    }
    EXPECT_THAT(guardLog->events, ElementsAre("TriggerEnter:cover", "TriggerExit:cover"));
    EXPECT_THAT(coverLog->events, ElementsAre("TriggerEnter:guard", "TriggerExit:guard"));
}

TEST_F(PhysicsTest, TriggerOfABodyMeetsTriggersAndSolids) {
    // A hostage: kinematic body whose own volume is a trigger, walking through a cover and into a wall.
    GameObject* hostage = Box("hostage", {0, 0, 0}, vec3(0.5f), L::kHostage, true);
    Body(hostage, true);
    ContactLog* log = Log(hostage);
    Box("cover", {2, 0, 0}, vec3(1), L::kTrigger, true);
    Box("wall", {5, 0, 0}, vec3(1), L::kWall);
    // The last position is x = 4.9, inside the wall that begins at 4.5, so the wall gets an enter
    // and no exit. One trigger in the pair is enough to make it a trigger contact, though the wall
    // itself is solid.
    for (int i = 0; i < 50; ++i) {
        hostage->transform().SetPosition({i * 0.1f, 0, 0});
        Frame();
    }
    EXPECT_THAT(log->events, ElementsAre("TriggerEnter:cover", "TriggerExit:cover", "TriggerEnter:wall"));
}

TEST_F(PhysicsTest, NothingHappensBetweenStaticColliders) {
    // Both boxes share a centre and overlap fully, but neither has a Rigidbody.
    ContactLog* a = Log(Box("zone", {0, 0, 0}, vec3(2), L::kTrigger, true));
    ContactLog* b = Log(Box("floor", {0, 0, 0}, vec3(1)));
    Frames(3);
    EXPECT_TRUE(a->events.empty());
    EXPECT_TRUE(b->events.empty());
}

TEST_F(PhysicsTest, OtherIsTheColliderOwnObject) {
    GameObject* player = Object("player", {0, 0, 0}, L::kPlayer);
    Body(player, true);
    // The only collider of the player's body sits on this child. Hooks therefore go to the hand
    // and name the hand, while the body's own object hears nothing.
    GameObject* hand = Box("hand", {0, 0, 0}, vec3(0.5f), L::kPlayer, false, player);
    ContactLog* playerLog = Log(player);
    ContactLog* handLog = Log(hand);
    ContactLog* zoneLog = Log(Box("zone", {0, 0, 0}, vec3(2), L::kTrigger, true));
    Frame();
    EXPECT_THAT(zoneLog->events, ElementsAre("TriggerEnter:hand"));
    EXPECT_THAT(handLog->events, ElementsAre("TriggerEnter:zone"));
    EXPECT_TRUE(playerLog->events.empty());
}

// A trigger switched off or destroyed while a body is inside sends the exits at once.
enum class Removal { SwitchOff, Destroy, DisableCollider };
class TriggerRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemovalTest, SendsTheExit) {
    GameObject* zone = Box("zone", {0, 0, 0}, vec3(2), L::kTrigger, true);
    GameObject* guard = Box("guard", {0, 0, 0}, vec3(0.5f), L::kEnemy);
    Body(guard, true);
    ContactLog* guardLog = Log(guard);
    Frame();
    ASSERT_THAT(guardLog->events, ElementsAre("TriggerEnter:zone"));
    switch (GetParam()) {
        case Removal::SwitchOff:
            zone->SetActive(false);
            break;
        case Removal::Destroy:
            // Unlike the other two ways, this takes effect only when the frame below flushes it,
            // which is why the log is compared after that frame.
            Destroy(zone);
            break;
        case Removal::DisableCollider:
            zone->GetComponent<BoxCollider>()->SetEnabled(false);
            break;
    }
    Frame();  // the destruction is flushed at the end of this frame
    EXPECT_THAT(guardLog->events, ElementsAre("TriggerEnter:zone", "TriggerExit:zone"));
    // In the disabled-collider case the zone object is still active, so later steps could find the
    // overlap again if the pair were not dropped for good.
    Frames(3);
    EXPECT_EQ(guardLog->events.size(), 2u) << "no enter again, no second exit";
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerRemovalTest,
                         ::testing::Values(Removal::SwitchOff, Removal::Destroy, Removal::DisableCollider));

TEST_F(PhysicsTest, DestroyedBodyInsideATriggerSendsTheExitToTheTrigger) {
    // Only the zone's log is kept, because a log on the guard would be destroyed with it. The exit
    // still carries the guard's name, so the guard must be readable while the hook runs.
    ContactLog* zoneLog = Log(Box("zone", {0, 0, 0}, vec3(2), L::kTrigger, true));
    GameObject* guard = Box("guard", {0, 0, 0}, vec3(0.5f), L::kEnemy);
    Body(guard, true);
    Frame();
    Destroy(guard);
    Frame();
    EXPECT_THAT(zoneLog->events, ElementsAre("TriggerEnter:guard", "TriggerExit:guard"));
}

// A one-shot receiver that switches its trigger off on the first enter: a second enter of the same batch
// is not delivered after the exit.
class SwitchOffOnEnter : public Component {
  public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(GameObject&) override {
        ++enters;
        // Runs inside the delivery of a batch, so the exit for the enter being handled is produced
        // while a second enter is still waiting.
        gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
    }
    void OnTriggerExit(GameObject&) override { ++exits; }
};

TEST_F(PhysicsTest, EnterAfterASwitchOffInTheSameBatchIsDropped) {
    GameObject* pickup = Box("pickup", {0, 0, 0}, vec3(1), L::kPickup, true);
    auto* receiver = pickup->AddComponent<SwitchOffOnEnter>();
    // Both bodies overlap the pickup from the start, so their enters fall into the same step. The
    // test does not depend on which of them comes first.
    for (const char* name : {"a", "b"}) {
        GameObject* g = Box(name, {0, 0, 0}, vec3(0.5f), L::kEnemy);
        Body(g, true);
    }
    Frame();
    // The one exit pairs with the one delivered enter; the body whose enter was dropped gets no
    // exit either.
    EXPECT_EQ(receiver->enters, 1);
    EXPECT_EQ(receiver->exits, 1);
}

TEST_F(PhysicsTest, BulletsMeetNeitherThePlayerNorTriggers) {
    GameObject* player = Box("player", {0, 0, 0}, vec3(1), L::kPlayer);
    Body(player, false);
    Box("circle", {0, 0, 0}, vec3(3), L::kTrigger, true);
    // All three shapes overlap at the origin and nothing moves, so only the matrix, which leaves
    // bullets off for kPlayer and kTrigger, keeps the log empty.
    GameObject* bullet = Sphere("bullet", {0, 0, 0}, 0.05f, L::kBullet, true);
    Body(bullet, false);
    ContactLog* log = Log(bullet);
    Frames(2);
    EXPECT_TRUE(log->events.empty());
}

}  // namespace
}  // namespace engine::testing
