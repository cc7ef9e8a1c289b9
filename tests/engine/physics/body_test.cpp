/*
 * Moves rigid bodies through 0.02 s steps and checks where they end up, what they touch and what
 * rays find of them. The tests build a scene with the fixture's helpers, give a body a velocity, a
 * target or a new position, and run frames before they read the transforms. Expected numbers
 * follow from speed times 0.02 s per frame, with a tolerance or a one-sided bound where contacts
 * make the result inexact.
 */
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using L = TestLayers;
using ::testing::Contains;
using ::testing::ElementsAre;

// Bullets fly at 50 m/s (1 m per step) with a small trigger volume and a swept test.
TEST_F(PhysicsTest, ThinWallStopsAFastBullet) {
    // The wall spans x = 5.25 to 5.35. The bullet's centre is at 5 after one step and at 6 after
    // the next, with a radius of 0.05, so they overlap at no step's end and only the sweep can
    // find the contact.
    ContactLog* wallLog = Log(Box("wall", {5.3f, 1, 0}, {0.1f, 2, 2}, L::kWall));
    GameObject* bullet = Sphere("bullet", {0, 1, 0}, 0.05f, L::kBullet, true);
    Rigidbody* rb = Body(bullet, false);
    rb->SetCollisionDetection(Rigidbody::CollisionDetection::Continuous);
    rb->SetVelocity({50, 0, 0});
    ContactLog* bulletLog = Log(bullet);
    Frames(10);
    ASSERT_FALSE(bulletLog->events.empty());
    EXPECT_EQ(bulletLog->events[0], "TriggerEnter:wall");
    EXPECT_EQ(wallLog->events[0], "TriggerEnter:bullet");
    EXPECT_NEAR(rb->velocity().x, 50, 1e-3f) << "a trigger bullet flies on; its owner destroys it";
}

TEST_F(PhysicsTest, ThinWallStopsAFastSolidBody) {
    Box("wall", {5.3f, 1, 0}, {0.1f, 2, 2}, L::kWall);
    GameObject* ball = Sphere("ball", {0, 1, 0}, 0.05f, L::kDefault);
    Rigidbody* rb = Body(ball, false);
    rb->SetCollisionDetection(Rigidbody::CollisionDetection::Continuous);
    rb->SetVelocity({50, 0, 0});
    ContactLog* log = Log(ball);
    Frames(10);
    EXPECT_LT(ball->transform().position().x, 5.25f);
    EXPECT_THAT(log->events, Contains("CollisionEnter:wall"));
}

TEST_F(PhysicsTest, SweptBulletHitsTheNearestOfTwo) {
    // Made before the wall but reached after it: the bullet meets the wall between x = 4 and 5 and
    // the guard's near face, at 6.25, between 6 and 7.
    Box("guard", {6.5f, 1, 0}, {0.5f, 2, 0.5f}, L::kEnemy);
    Box("wall", {4.3f, 1, 0}, {0.1f, 2, 2}, L::kWall);
    GameObject* bullet = Sphere("bullet", {0, 1, 0}, 0.05f, L::kBullet, true);
    Rigidbody* rb = Body(bullet, false);
    rb->SetCollisionDetection(Rigidbody::CollisionDetection::Continuous);
    rb->SetVelocity({50, 0, 0});
    ContactLog* log = Log(bullet);
    Frames(10);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events[0], "TriggerEnter:wall");
}

TEST_F(PhysicsTest, DynamicBodyFallsAndRestsOnTheFloor) {
    // The top face is at y = 0, so the coin comes to rest with its centre one radius up, at 0.2.
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* coin = Sphere("coin", {0, 2, 0}, 0.2f, L::kPickup);
    Rigidbody* rb = Body(coin, false, true);
    rb->SetVelocity({1, 0, 0});
    Frames(100);
    EXPECT_NEAR(coin->transform().position().y, 0.2f, 0.03f);
    EXPECT_GT(coin->transform().position().x, 0.5f);
    EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
}

TEST_F(PhysicsTest, DragSlowsABodyAsConfigured) {
    GameObject* g = Sphere("player", {0, 0, 0}, 0.5f, L::kPlayer);
    Rigidbody* rb = Body(g, false);
    rb->SetDrag(5);
    rb->SetVelocity({4, 0, 0});
    Frame();
    // Drag divides the velocity: 4 / 1.1 = 3.636. Multiplying by 1 - 0.1 would give 3.6, which the
    // tolerance tells apart.
    EXPECT_NEAR(rb->velocity().x, 4 / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOne) {
    // The gap to the crate is 0.2 m. With the guard at x = 1 its face is at 1.5, which puts the
    // pushed crate near 2.
    GameObject* guard = Box("guard", {0, 0, 0}, vec3(1), L::kEnemy);
    Rigidbody* k = Body(guard, true);
    GameObject* crate = Box("crate", {1.2f, 0, 0}, vec3(1));
    Body(crate, false);
    for (int i = 1; i <= 25; ++i) {
        k->MovePosition({i * 0.04f, 0, 0});
        Frame();
    }
    EXPECT_NEAR(guard->transform().position().x, 1.0f, 1e-4f) << "MovePosition reached";
    EXPECT_GT(crate->transform().position().x, 1.8f);
}

TEST_F(PhysicsTest, TeleportKeepsVelocityUntilZeroed) {
    GameObject* g = Sphere("player", {0, 0, 0}, 0.5f, L::kPlayer);
    Rigidbody* rb = Body(g, false);
    rb->SetVelocity({1, 0, 0});
    rb->SetPosition({10, 0, 0});
    EXPECT_TRUE(Physics::Raycast({10, 0, -5}, {0, 0, 1}, 10, L::kAll)) << "queries see the teleport at once";
    Frame();
    // The velocity of 1 m/s outlives the teleport and adds 0.02 m in this step.
    EXPECT_NEAR(g->transform().position().x, 10.02f, 1e-4f);
    g->transform().SetPosition({-3, 0, 0});  // writing the transform teleports too
    rb->SetVelocity({0, 0, 0});
    Frame();
    EXPECT_NEAR(g->transform().position().x, -3, 1e-4f);
}

// A guard's body parts follow the animated pose while kinematic, then fly off with the death velocity.
TEST_F(PhysicsTest, RagdollPartsFollowThePoseThenGoFree) {
    GameObject* guard = Object("guard", {0, 0, 0}, L::kEnemy);
    Body(guard, true);
    GameObject* arm = Box("arm", {0, 1.5f, 0}, {0.2f, 0.6f, 0.2f}, L::kRagdoll, false, guard);
    Body(arm, true);
    GameObject* leg = Box("leg", {0, 0.5f, 0}, {0.2f, 0.8f, 0.2f}, L::kRagdoll, false, guard);
    Body(leg, true);
    Frame();
    arm->transform().SetLocalPosition({0.5f, 1.5f, 0});  // the animation moves the arm
    Frame();
    RaycastHit hit;
    // The arm now spans x = 0.4 to 0.6 and before the move spanned -0.1 to 0.1, so a hit here
    // proves that its collider followed the transform.
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0}, {0, -1, 0}, 10, PhysicsLayers::Bit(L::kRagdoll), hit));
    EXPECT_EQ(hit.gameObject->name(), "arm");

    EXPECT_EQ(Ragdoll::Release(*guard, {10, 2, 0}), 2);
    Frames(10);
    EXPECT_NEAR(arm->transform().position().x, 0.5f + 10 * 0.2f, 0.05f);
    EXPECT_GT(leg->transform().position().x, 1.9f);
    EXPECT_NEAR(guard->transform().position().x, 0, 1e-6f) << "the guard's own body is not released";
    // The double negation asserts that the guard's body is still kinematic.
    EXPECT_FALSE(guard->GetComponent<Rigidbody>()->isKinematic() == false);
}

TEST_F(PhysicsTest, WorldDestroyedBeforeItsObjectsDetachesQuietly) {
    GameObject* g = Box("crate", {0, 0, 0}, vec3(1));
    Body(g, false);
    // The crate's collider and body outlive their world and are destroyed in the next frame. The
    // fixture's own reset of world_ then finds an empty pointer and does nothing.
    world_.reset();
    Destroy(g);
    Frame();
    SUCCEED();
}

}  // namespace
}  // namespace engine::testing
