#include <random>

#include "engine/core/log_capture.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using L = TestLayers;

// Independent description of one shape of the random level: its signed distance tells whether a ray
// only grazes it.
struct Shape {
    int kind;  // 0 box, 1 sphere, 2 capsule
    vec3 center;
    glm::mat3 axes;
    vec3 half{0};
    float radius = 0;
    vec3 a{0}, b{0};
    float Distance(const vec3& p) const {
        if (kind == 1) return glm::length(p - center) - radius;
        if (kind == 2) {
            vec3 ab = b - a;
            float len2 = glm::dot(ab, ab);
            float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::length(p - (a + ab * t)) - radius;
        }
        vec3 q = glm::abs(glm::transpose(axes) * (p - center)) - half;
        return glm::length(glm::max(q, vec3(0))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
    }
    // The deepest a ray gets into the shape (negative inside), sampled every 2 mm.
    float Clearance(const vec3& o, const vec3& d, float length) const {
        float best = 1e9f;
        for (float t = 0; t <= length; t += 0.002f) best = std::min(best, Distance(o + d * t));
        return best;
    }
};

// Bullet's convex-cast ray test is accurate to about a centimetre near tangency and rounds box edges by
// its collision margin; our analytic answers must agree with it everywhere else.
constexpr float kGraze = 0.02f;

TEST_F(PhysicsTest, FastRaysAgreeWithBulletRayTest) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-10, 10), size(0.2f, 3), angle(0, 360), unit(-1, 1);
    const int layers[] = {L::kDefault, L::kWall, L::kEnemy, L::kPlayer};
    std::map<std::string, Shape> shapes;
    for (int i = 0; i < 80; ++i) {
        vec3 p(pos(rng), pos(rng) * 0.2f, pos(rng));
        quat q = math::Euler({angle(rng), angle(rng), angle(rng)});
        Shape s;
        s.kind = i % 3;
        s.center = p;
        s.axes = glm::mat3_cast(q);
        std::string name = std::to_string(i);
        GameObject* g;
        if (s.kind == 0) {
            vec3 sz(size(rng), size(rng), size(rng));
            g = Box(name, p, sz, layers[i % 4]);
            s.half = sz * 0.5f;
        } else if (s.kind == 1) {
            s.radius = size(rng) * 0.5f;
            g = Sphere(name, p, s.radius, layers[i % 4]);
        } else {
            g = Object(name, p, layers[i % 4]);
            auto* c = g->AddComponent<CapsuleCollider>();
            c->SetRadius(size(rng) * 0.3f);
            c->SetHeight(std::max(size(rng) * 2, 2 * c->radius()));
            c->SetDirection(i % 2 ? 1 : 2);
            s.radius = c->radius();
            vec3 axis = s.axes[c->direction()] * (c->height() * 0.5f - c->radius());
            s.a = p - axis;
            s.b = p + axis;
        }
        g->transform().SetRotation(q);
        shapes[name] = s;
    }
    const uint32_t mask = L::kAll & ~PhysicsLayers::Bit(L::kPlayer);
    const float kLength = 8;
    int hits = 0, agreed = 0;
    for (int i = 0; i < 3000; ++i) {
        vec3 o(pos(rng), pos(rng) * 0.3f, pos(rng));
        vec3 d = math::Normalize({unit(rng), unit(rng) * 0.3f, unit(rng)});
        RaycastHit ours, theirs;
        bool a = world_->Raycast(o, d, kLength, mask, &ours);
        bool b = world_->RaycastBulletReference(o, d, kLength, mask, &theirs);
        hits += a;
        auto grazes = [&](const RaycastHit& h) {
            return shapes[h.gameObject->name()].Clearance(o, d, kLength) > -kGraze;
        };
        if (a) {
            // Our hit is exact: on the shape's surface, with no earlier entry into it.
            const Shape& s = shapes[ours.gameObject->name()];
            EXPECT_NEAR(s.Distance(ours.point), 0, 1e-3f) << "ray " << i;
            EXPECT_GT(s.Clearance(o, d, ours.distance - 0.002f), 0) << "ray " << i;
        }
        if (a && b && ours.gameObject == theirs.gameObject) {
            // Bullet's convex cast may stop a few centimetres short on long rays.
            agreed += std::fabs(ours.distance - theirs.distance) < kGraze;
            continue;
        }
        // Where Bullet reports a nearer hit than ours, the ray must only graze that shape. (Where ours is
        // nearer, it was checked exact above.)
        if (b && (!a || theirs.distance < ours.distance)) {
            EXPECT_TRUE(grazes(theirs)) << "ray " << i << ": only Bullet hits " << theirs.gameObject->name();
        }
    }
    EXPECT_GT(hits, 300) << "the level is dense enough to test something";
    EXPECT_GT(agreed, hits * 95 / 100);
}

// Fans cast through one bounds query give every ray the length the ray-by-ray path gives it, over a
// level of every shape kind, layers on and off the mask, triggers, a kinematic body of two colliders,
// and fans that start inside a shape.
TEST_F(PhysicsTest, FanRaysMatchTheRayByRayPath) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-12, 12), size(0.2f, 3), angle(0, 360), height(0, 2);
    const int layers[] = {L::kDefault, L::kWall, L::kEnemy, L::kPlayer, L::kSeeThrough};
    for (int i = 0; i < 150; ++i) {
        vec3 p(pos(rng), height(rng), pos(rng));
        std::string name = std::to_string(i);
        GameObject* g;
        if (i % 3 == 0) {
            g = Box(name, p, {size(rng), size(rng), size(rng)}, layers[i % 5], i % 17 == 0);
        } else if (i % 3 == 1) {
            g = Sphere(name, p, size(rng) * 0.5f, layers[i % 5], i % 13 == 0);
        } else {
            g = Object(name, p, layers[i % 5]);
            auto* c = g->AddComponent<CapsuleCollider>();
            c->SetRadius(size(rng) * 0.3f);
            c->SetHeight(std::max(size(rng) * 2, 2 * c->radius()));
            c->SetDirection(i % 2 ? 1 : 2);
        }
        // Some boxes stay square to the world.
        if (i % 7 != 0) g->transform().SetRotation(math::Euler({angle(rng), angle(rng), angle(rng)}));
    }
    GameObject* guard = Object("guard", {1, 0, 1}, L::kEnemy);
    Body(guard, true);
    guard->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
    Box("guard/hat", {0, 1.2f, 0}, vec3(0.5f), L::kEnemy, false, guard);
    Frame();

    const uint32_t mask = L::kAll & ~PhysicsLayers::Bit(L::kPlayer);
    constexpr int kRays = 60, kSideRays = 12;
    constexpr float kRadius = 8, kSideRadius = 5;
    std::vector<vec3> dirs(kRays), side(kSideRays);
    std::vector<float> lengths(kRays), sideLengths(kSideRays);
    int hits = 0;
    auto check = [&](const vec3& origin, const std::vector<vec3>& rays, const std::vector<float>& got,
                     float radius, int fan) {
        for (size_t i = 0; i < rays.size(); ++i) {
            RaycastHit hit;
            const float expected =
                world_->Raycast(origin, rays[i], radius, mask, &hit) ? hit.distance : radius;
            hits += expected < radius;
            EXPECT_NEAR(got[i], expected, 1e-3f) << "fan " << fan << " ray " << i << " of " << rays.size();
        }
    };
    for (int fan = 0; fan < 300; ++fan) {
        const vec3 origin(pos(rng), height(rng), pos(rng));
        const float yaw = angle(rng), pitch = fan % 4 == 0 ? angle(rng) * 0.05f - 9 : 0;
        for (int i = 0; i < kRays; ++i)
            dirs[i] = math::Euler({pitch, yaw - 30 + 1.0f * static_cast<float>(i), 0}) * math::Forward();
        if (fan % 2 == 0) {
            Physics::RaycastFan(origin, dirs, kRadius, mask, lengths);
            check(origin, dirs, lengths, kRadius, fan);
            continue;
        }
        // With a shorter set of rays to each side, searched together; some rays are not of unit length.
        for (int i = 0; i < kSideRays; ++i) {
            const float a =
                i < kSideRays / 2 ? -90 + 10.0f * static_cast<float>(i) : 40 + 10.0f * (i - kSideRays / 2);
            side[i] = math::Euler({pitch, yaw + a, 0}) * math::Forward() * (i % 3 == 0 ? 2.5f : 1.0f);
        }
        const FanRays sets[] = {{dirs, kRadius, lengths}, {side, kSideRadius, sideLengths}};
        Physics::RaycastFans(origin, sets, mask);
        check(origin, dirs, lengths, kRadius, fan);
        check(origin, side, sideLengths, kSideRadius, fan);
    }
    EXPECT_GT(hits, 300 * kRays / 4) << "the level is dense enough to test something";
}

TEST_F(PhysicsTest, FanRaysWithoutADirectionOrLengthFindNothing) {
    Box("wall", {3, 0, 0}, vec3(1), L::kWall);
    Frame();
    const std::vector<vec3> dirs = {{1, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    std::vector<float> lengths(3);
    Physics::RaycastFan({0, 0, 0}, dirs, 10, L::kAll, lengths);
    EXPECT_THAT(lengths, ::testing::ElementsAre(::testing::FloatNear(2.5f, 1e-4f), 10.0f,
                                                ::testing::FloatNear(2.5f, 1e-4f)));
    Physics::RaycastFan({0, 0, 0}, dirs, -1, L::kAll, lengths);
    EXPECT_THAT(lengths, ::testing::Each(-1.0f));
    // Too few answers for the rays: nothing is written, and the other sets are answered.
    std::vector<float> few = {7};
    Physics::RaycastFan({0, 0, 0}, dirs, 10, L::kAll, few);
    EXPECT_THAT(few, ::testing::ElementsAre(7.0f));
    LogCapture capture;
    const FanRays sets[] = {{dirs, 10, few}, {dirs, 2, lengths}, {dirs, -1, lengths}};
    Physics::RaycastFans({0, 0, 0}, {sets, 2}, L::kAll);
    EXPECT_THAT(few, ::testing::ElementsAre(7.0f));
    EXPECT_EQ(capture.Count(LogLevel::Error, "1 distances for 3 rays"), 1);
    EXPECT_THAT(lengths, ::testing::Each(2.0f)) << "the wall is beyond the second set's reach";
    Physics::RaycastFans({0, 0, 0}, {sets + 2, 1}, L::kAll);
    EXPECT_THAT(lengths, ::testing::Each(-1.0f));
}

// Colliders added in spatial order build a degenerate tree by insertion; the rebuild after a level
// load leaves it balanced, also once the fixed colliders have moved into the broadphase's fixed set.
TEST_F(PhysicsTest, BroadphaseIsBalancedAfterALevelLoad) {
    constexpr int kRows = 40, kColumns = 40;
    for (int x = 0; x < kColumns; ++x)
        for (int z = 0; z < kRows; ++z)
            Box("wall", {static_cast<float>(x) * 2, 0, static_cast<float>(z) * 2}, vec3(1), L::kWall);
    world_->OptimizeBroadphase();
    const int balanced = 2 * static_cast<int>(std::ceil(std::log2(kRows * kColumns)));
    EXPECT_LE(world_->broadphaseDepth(), balanced);
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_LE(world_->broadphaseDepth(), balanced) << "after step " << i + 1;
    }
}

}  // namespace
}  // namespace engine::testing
