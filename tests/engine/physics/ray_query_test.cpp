/*
 * Checks ray and overlap queries against hand-computed answers. A table of scenes, each with one
 * ray and its expected hit, runs through a single parameterised test, and separate tests cover
 * layer changes, moving bodies, child colliders, lists of hits and unusable input. Many scenes are
 * queried without running a frame, so the queries must see colliders, layers and transforms as
 * they were last set.
 */
#include <functional>

#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using L = TestLayers;
constexpr uint32_t kAll = PhysicsLayers::kAll;

struct RayCase {
    const char* name;
    // Run inside the test with the live fixture, not when the table is made. It reaches the
    // fixture through a reference from outside, which is why the helpers there are public.
    std::function<void(PhysicsTest&)> build;
    // The direction must have unit length here, because the test rebuilds the hit point as origin
    // + dir * distance.
    vec3 origin, dir;
    float maxDistance;
    uint32_t mask;
    const char* expectHit;  // "" = no hit
    // Not looked at when no hit is expected.
    float expectDistance;
};

// The parameter is an index into kCases, not the case itself.
class RayQueryTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

// A 1 m box whose near face is at x = 4.5, on the given layer.
auto WallAt(float x, int layer = L::kWall, const char* name = "wall", bool trigger = false) {
    // Captures by value, as the lambda outlives this call; name is copied as a pointer, so it must
    // be a string literal or live as long. The centre lies half a size behind the face: WallAt(6)
    // fills x = 6 to 7.
    return [=](PhysicsTest& t) { t.Box(name, {x + 0.5f, 0, 0}, vec3(1), layer, trigger); };
}

const RayCase kCases[] = {
    {"mask includes the layer",
     WallAt(4.5f),
     {0, 0, 0},
     {1, 0, 0},
     10,
     PhysicsLayers::Bit(L::kWall),
     "wall",
     4.5f},
    {"mask excludes the layer",
     WallAt(4.5f),
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll & ~PhysicsLayers::Bit(L::kWall),
     "",
     0},
    {"trigger is ignored",
     [](PhysicsTest& t) {
         // Stands in front of the wall and its layer is on the mask, so only its trigger flag lets
         // the ray through.
         WallAt(2, L::kTrigger, "cover", true)(t);
         WallAt(6)(t);
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "wall",
     6},
    {"origin inside a box is not reported",
     [](PhysicsTest& t) {
         // Surrounds the origin with faces at 1 m. The ray must report neither the start inside
         // nor the way out at x = 1.
         t.Box("around", {0, 0, 0}, vec3(2), L::kPlayer);
         WallAt(5)(t);
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "wall",
     5},
    {"origin inside a sphere is not reported",
     [](PhysicsTest& t) {
         t.Sphere("around", {0.2f, 0, 0}, 1, L::kEnemy);
         WallAt(5)(t);
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "wall",
     5},
    {"origin inside a capsule is not reported",
     [](PhysicsTest& t) {
         // The origin lies on the capsule's axis, 0.5 m below its centre, within the straight
         // part.
         GameObject* g = t.Object("around", {0, 0.5f, 0});
         g->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
         WallAt(5)(t);
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "wall",
     5},
    {"hit just inside the maximum distance", WallAt(4.5f), {0, 0, 0}, {1, 0, 0}, 4.51f, kAll, "wall", 4.5f},
    {"miss just beyond the maximum distance", WallAt(4.5f), {0, 0, 0}, {1, 0, 0}, 4.49f, kAll, "", 0},
    {"closest of two hits, near one made first",
     [](PhysicsTest& t) {
         // This case and the next swap the order of creation, so returning the first or the last
         // collider made would fail one of them.
         WallAt(3, L::kWall, "near")(t);
         WallAt(7, L::kWall, "far")(t);
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "near",
     3},
    {"closest of two hits, far one made first",
     [](PhysicsTest& t) {
         WallAt(7, L::kWall, "far")(t);
         t.Sphere("near", {3.5f, 0, 0}, 0.5f);
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "near",
     3},
    {"capsule side",
     [](PhysicsTest& t) {
         // The ray at y = 1.5 runs along the seam where the straight side ends and the upper cap
         // begins; the surface there is still a full radius out, at 4 - 0.5 = 3.5.
         GameObject* g = t.Object("guard", {4, 1, 0});
         g->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
     },
     {0, 1.5f, 0},
     {1, 0, 0},
     10,
     kAll,
     "guard",
     3.5f},
    {"capsule cap from above",
     [](PhysicsTest& t) {
         // From y = 5 a distance of 3 puts the top at y = 2, 1 m above the centre: the default
         // height is 2 and includes the caps.
         GameObject* g = t.Object("guard", {0, 1, 0});
         g->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
     },
     {0, 5, 0},
     {0, -1, 0},
     10,
     kAll,
     "guard",
     3},
    {"rotated box",
     [](PhysicsTest& t) {
         GameObject* g = t.Box("diamond", {5, 0, 0}, vec3(1));
         // Turned by 45 degrees, the box points an edge at the ray, half a diagonal (0.7071)
         // before its centre, so the hit comes at 4.2929 rather than 4.5.
         g->transform().SetRotation(math::Euler({0, 45, 0}));
     },
     {0, 0, 0},
     {1, 0, 0},
     10,
     kAll,
     "diamond",
     5 - 0.70710678f},
};

TEST_P(RayQueryTest, Case) {
    const RayCase& c = kCases[GetParam()];
    SCOPED_TRACE(c.name);
    c.build(*this);
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.dir, c.maxDistance, c.mask, hit);
    // The overload without a hit record must give the same yes or no, for misses too, so it is
    // compared before the early return.
    EXPECT_EQ(Physics::Raycast(c.origin, c.dir, c.maxDistance, c.mask), found) << "any-hit form disagrees";
    if (*c.expectHit == '\0') {
        EXPECT_FALSE(found);
        return;
    }
    // Stops the test on a miss, since the checks below would read a hit that was never filled in.
    ASSERT_TRUE(found);
    ASSERT_TRUE(hit.gameObject);
    EXPECT_EQ(hit.gameObject->name(), c.expectHit);
    EXPECT_NEAR(hit.distance, c.expectDistance, 1e-4f);
    EXPECT_NEAR(glm::length(hit.point - (c.origin + c.dir * hit.distance)), 0, 1e-4f);
    EXPECT_LT(glm::dot(hit.normal, c.dir), 0) << "the normal faces the ray";
    EXPECT_NEAR(glm::length(hit.normal), 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, RayQueryTest, ::testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique within the suite. "capsule side" becomes "capsule_side",
                             // so two cases must differ in more than punctuation.
                             std::string n = kCases[info.param].name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(PhysicsTest, LayerChangeTakesEffectAtTheNextRay) {
    GameObject* player = Box("player", {3, 0, 0}, vec3(1), L::kPlayer);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, L::kViewFanMask));
    // No frame runs between the two rays: the new layer must count at once.
    player->SetLayer(L::kHiddenPlayer);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, L::kViewFanMask));
}

TEST_F(PhysicsTest, HitNamesTheChildColliderNotTheBody) {
    GameObject* root = Object("player", {0, 0, 5}, L::kPlayer);
    Body(root, false);
    // Placed locally at the root's origin, so it is centred at z = 5 with its near face at 4.5.
    Box("hand", {0, 0, 0}, vec3(1), L::kPlayer, false, root);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, kAll, hit));
    EXPECT_EQ(hit.gameObject->name(), "hand");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST_F(PhysicsTest, RayFollowsAMovedDynamicBody) {
    GameObject* g = Box("crate", {0, 0, 5}, vec3(1));
    Rigidbody* rb = Body(g, false);
    rb->SetVelocity({0, 0, 10});
    Frames(10);  // 2 m further
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20, kAll, hit));
    // The centre moves from z = 5 to 7 and the near face to 6.5. The wider tolerance allows for
    // error gathered over ten steps.
    EXPECT_NEAR(hit.distance, 6.5f, 0.01f);
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitClosestFirst) {
    // Made out of order, so the result must really be sorted by distance. The trigger between a
    // and b is left out although its layer is on the mask.
    Box("c", {7.5f, 0, 0}, vec3(1));
    Box("a", {2.5f, 0, 0}, vec3(1));
    Box("trigger", {4, 0, 0}, vec3(1), L::kTrigger, true);
    Sphere("b", {5.5f, 0, 0}, 0.5f);
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 10, kAll);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "a");
    EXPECT_EQ(hits[1].gameObject->name(), "b");
    EXPECT_EQ(hits[2].gameObject->name(), "c");
    EXPECT_NEAR(hits[1].distance, 5, 1e-4f);
}

TEST_F(PhysicsTest, OverlapSphereFindsSolidsOnTheMask) {
    // Spans x = 0.9 to 1.9 and so reaches 0.1 m into the sphere. The trigger and the masked sphere
    // overlap it as well, and each is left out for a different reason.
    Box("touching", {1.4f, 0, 0}, vec3(1));
    Box("apart", {3, 0, 0}, vec3(1));
    Box("trigger", {0, 0, 0}, vec3(1), L::kTrigger, true);
    Sphere("masked", {0, 0.5f, 0}, 0.5f, L::kPlayer);
    auto found = Physics::OverlapSphere({0, 0, 0}, 1, kAll & ~PhysicsLayers::Bit(L::kPlayer));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "touching");
}

TEST_F(PhysicsTest, BadRayInputsFindNothing) {
    Box("wall", {3, 0, 0}, vec3(1));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10, kAll, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, -1, kAll, hit));
    // Distance is measured in metres, not in multiples of the direction: 2.5, where 2.5 / 7 would
    // come out at about 0.36.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {7, 0, 0}, 10, kAll, hit)) << "direction need not be unit length";
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(PhysicsTest, SwitchedOffColliderIsNotHit) {
    GameObject* g = Box("wall", {3, 0, 0}, vec3(1));
    // Both switches are followed directly by a ray, so the collider must leave and rejoin the
    // queries without a step in between.
    g->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, kAll));
    g->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, kAll));
}

}  // namespace
}  // namespace engine::testing
