#include "engine/render/fan_triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/log_capture.h"

namespace engine {
namespace {

// A straight obstacle on the fan's plane, (x, z).
struct Segment {
    vec2 a, b;
};

struct FanCase {
    std::string name;
    float fromDeg, toDeg;  // the first and the last ray's angle; rays go from one to the other
    int rays;
    float radius;
    std::vector<Segment> walls;
    // Overrides a ray's length (rays pressed against a wall).
    std::function<std::optional<float>(int)> length = [](int) { return std::nullopt; };
};

float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The nearest hit of the ray from `o` along unit `d` on the walls, up to `radius`.
float Cast(vec2 o, vec2 d, float radius, const std::vector<Segment>& walls) {
    float best = radius;
    for (const Segment& w : walls) {
        const vec2 e = w.b - w.a;
        const float den = Cross(d, e);
        if (den == 0) continue;
        const float t = Cross(w.a - o, e) / den, u = Cross(w.a - o, d) / den;
        if (t >= 0 && u >= 0 && u <= 1) best = std::min(best, t);
    }
    return best;
}

// Vertex 0 is the centre (off the origin, so that the rim is taken relative to it), then the rim.
std::vector<vec3> Build(const FanCase& c) {
    const vec2 centre{1.25f, -0.5f};
    std::vector<vec3> v{vec3(centre.x, 0, centre.y)};
    for (int i = 0; i < c.rays; ++i) {
        const float deg = c.fromDeg + (c.toDeg - c.fromDeg) * static_cast<float>(i) / (c.rays - 1);
        const vec2 d{std::sin(glm::radians(deg)), std::cos(glm::radians(deg))};
        const float len = c.length(i).value_or(Cast(centre, d, c.radius, c.walls));
        const vec2 p = centre + d * len;
        v.emplace_back(p.x, 0, p.y);
    }
    return v;
}

vec2 Flat(const vec3& p) {
    return {p.x, p.z};
}

float SignedArea(const std::vector<vec3>& v, uint32_t a, uint32_t b, uint32_t c) {
    return 0.5f * Cross(Flat(v[b]) - Flat(v[a]), Flat(v[c]) - Flat(v[a]));
}

bool Inside(const std::vector<vec3>& v, const uint32_t* t, vec2 p) {
    const float d0 = Cross(Flat(v[t[1]]) - Flat(v[t[0]]), p - Flat(v[t[0]]));
    const float d1 = Cross(Flat(v[t[2]]) - Flat(v[t[1]]), p - Flat(v[t[1]]));
    const float d2 = Cross(Flat(v[t[0]]) - Flat(v[t[2]]), p - Flat(v[t[2]]));
    return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
}

bool NearAnEdge(const std::vector<vec3>& v, const std::vector<uint32_t>& tris, vec2 p) {
    for (size_t t = 0; t < tris.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const vec2 a = Flat(v[tris[t + e]]), b = Flat(v[tris[t + (e + 1) % 3]]);
            const float len2 = glm::dot(b - a, b - a);
            const float s = len2 > 0 ? glm::clamp(glm::dot(p - a, b - a) / len2, 0.0f, 1.0f) : 0.0f;
            if (glm::distance(p, a + s * (b - a)) < 1e-4f) return true;
        }
    }
    return false;
}

// The plain fan: (centre, k, k + 1) for every step of the rim.
std::vector<uint32_t> PlainFan(uint32_t last) {
    std::vector<uint32_t> out;
    for (uint32_t k = 1; k < last; ++k) out.insert(out.end(), {0, k, k + 1});
    return out;
}

float Edges(const std::vector<vec3>& v, const std::vector<uint32_t>& tris) {
    float sum = 0;
    for (size_t t = 0; t < tris.size(); t += 3)
        for (int e = 0; e < 3; ++e)
            sum += glm::distance(Flat(v[tris[t + e]]), Flat(v[tris[t + (e + 1) % 3]]));
    return sum;
}

const std::vector<FanCase>& Cases() {
    static const std::vector<FanCase> cases = [] {
        std::vector<FanCase> c;
        c.push_back({"open cone", -30, 29, 60, 8, {}});
        c.push_back({"cut by a straight wall", -30, 29, 60, 8, {{{-20, 3}, {20, 3}}}});
        c.push_back({"a wall across one side", -30, 29, 60, 8, {{{1.5f, 2}, {9, 2}}}});
        c.push_back({"a box corner pointing at the guard",
                     -30,
                     29,
                     60,
                     8,
                     {{{1.5f, 3}, {5, 6.5f}}, {{1.5f, 3}, {-2, 6.5f}}}});
        c.push_back({"walls at two depths", -30, 29, 60, 8, {{{-9, 2}, {1.0f, 2}}, {{1.0f, 5}, {9, 5}}}});
        FanCase pressed{"rays pressed against a wall", -30, 29, 60, 8, {}};
        pressed.length = [](int i) {
            return i < 12 || (i > 30 && i < 34) ? std::optional<float>(0) : std::nullopt;
        };
        c.push_back(pressed);
        c.push_back({"swept the other way", 29, -30, 60, 8, {{{-20, 4}, {20, 5}}}});
        c.push_back({"all but a full turn", -180, 174, 60, 5, {{{-20, 3}, {20, 3}}}});
        c.push_back({"near-field wedge", -90, -30, 13, 2, {{{-1.6f, -3}, {-1.6f, 3}}}});
        c.push_back({"two rays", -30, 29, 2, 8, {}});
        return c;
    }();
    return cases;
}

TEST(FanTriangles, CoverTheFanOnceWoundItsWayAndNothingBeyond) {
    for (const FanCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<vec3> v = Build(c);
        const uint32_t last = static_cast<uint32_t>(v.size() - 1);
        std::vector<uint32_t> tris{7, 7, 7};  // appended to, not replaced
        AppendFanTriangles(v, 0, 1, last, tris);
        ASSERT_EQ(tris.size() % 3, 0u);
        ASSERT_EQ(tris[0], 7u);
        tris.erase(tris.begin(), tris.begin() + 3);
        for (uint32_t i : tris) ASSERT_LE(i, last);

        const std::vector<uint32_t> plain = PlainFan(last);
        float plainArea = 0, area = 0, turn = 0;
        for (size_t t = 0; t < plain.size(); t += 3) {
            plainArea += std::abs(SignedArea(v, plain[t], plain[t + 1], plain[t + 2]));
            turn += SignedArea(v, plain[t], plain[t + 1], plain[t + 2]);
        }
        for (size_t t = 0; t < tris.size(); t += 3) {
            const float a = SignedArea(v, tris[t], tris[t + 1], tris[t + 2]);
            EXPECT_GT(a * turn, 0) << "triangle " << t / 3 << " flat or wound against the fan";
            area += std::abs(a);
        }
        EXPECT_NEAR(area, plainArea, 1e-4f * plainArea);

        // Every sample point lies in as many triangles as in the plain fan: one inside, none outside.
        vec2 lo(1e9f), hi(-1e9f);
        for (const vec3& p : v) {
            lo = glm::min(lo, Flat(p));
            hi = glm::max(hi, Flat(p));
        }
        int wrong = 0;
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 90; ++x) {
                const vec2 p = lo - 0.1f + (hi - lo + 0.2f) * vec2((x + 0.3183f) / 90, (y + 0.5772f) / 90);
                int want = 0, got = 0;
                for (size_t t = 0; t < plain.size(); t += 3) want += Inside(v, &plain[t], p);
                for (size_t t = 0; t < tris.size(); t += 3) got += Inside(v, &tris[t], p);
                // A point on an edge is in neither of its triangles; it counts on neither side.
                if (want != got && !NearAnEdge(v, plain, p) && !NearAnEdge(v, tris, p)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "sample points covered otherwise than by the plain fan";
    }
}

TEST(FanTriangles, AnOpenConeOrAStraightWallIsAFewTrianglesNotOneSliverPerRay) {
    for (const FanCase& c : {Cases()[0], Cases()[1]}) {
        SCOPED_TRACE(c.name);
        const std::vector<vec3> v = Build(c);
        const uint32_t last = static_cast<uint32_t>(v.size() - 1);
        std::vector<uint32_t> tris;
        AppendFanTriangles(v, 0, 1, last, tris);
        // What the rasteriser pays for along edges: the plain fan has a radius per ray.
        EXPECT_LT(Edges(v, tris), Edges(v, PlainFan(last)) / 4);
    }
}

TEST(FanTriangles, ARimOutsideTheVerticesIsLoggedAndAddsNothing) {
    const std::vector<vec3> v = Build(Cases()[0]);
    const uint32_t n = static_cast<uint32_t>(v.size());
    struct Bad {
        uint32_t centre, first, last;
    };
    for (const Bad& b : {Bad{n, 1, n - 1}, Bad{0, 1, n}, Bad{0, 5, 4}}) {
        LogCapture log;
        std::vector<uint32_t> tris;
        AppendFanTriangles(v, b.centre, b.first, b.last, tris);
        EXPECT_TRUE(tris.empty());
        EXPECT_EQ(log.Count(LogLevel::Error, "AppendFanTriangles"), 1);
    }
    // A rim of one point, or a fan with no area, is no error and no triangle.
    LogCapture log;
    std::vector<uint32_t> tris;
    AppendFanTriangles(v, 0, 3, 3, tris);
    const std::vector<vec3> flat(5, vec3(2, 0, 1));
    AppendFanTriangles(flat, 0, 1, 4, tris);
    EXPECT_TRUE(tris.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine
