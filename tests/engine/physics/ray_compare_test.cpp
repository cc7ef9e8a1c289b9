#include <random>

#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using L = PhysicsLayers;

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

}  // namespace
}  // namespace engine::testing
