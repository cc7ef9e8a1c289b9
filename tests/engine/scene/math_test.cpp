/*
 * Checks the math helpers on zero vectors and Euler conversions, and the bounds and repeatability
 * of Random.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"

using namespace engine;

TEST(MathTest, ZeroVectorsNormaliseToZero) {
    EXPECT_EQ(math::Normalize(vec3(0)), vec3(0));
    EXPECT_EQ(math::Normalize(vec2(0)), vec2(0));
    // Normalising a zero direction by plain division would give NaN.
    EXPECT_FALSE(std::isnan(math::LookRotation(vec3(0)).w));
    EXPECT_FLOAT_EQ(math::Angle(vec3(0), vec3(1, 0, 0)), 0);
}

TEST(MathTest, EulerRoundTrips) {
    for (vec3 e : {vec3(0, 0, 0), vec3(30, 45, 10), vec3(0, 270, 0), vec3(350, 10, 20), vec3(10, 180, 5)}) {
        quat q = math::Euler(e);
        quat back = math::Euler(math::EulerAngles(q));
        // q and -q are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5) << e.x << " " << e.y << " " << e.z;
    }
    // Yaw 90 turns forward to +X.
    vec3 f = math::Euler({0, 90, 0}) * vec3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-6);
}

TEST(MathTest, RandomRangesFollowTheEngineConventions) {
    Random r(42);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        // Integer ranges leave out the upper bound; float ranges may reach it.
        int v = r.Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        ints.insert(v);
        float f = r.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // 0, 1 and 2 must all turn up.
    EXPECT_EQ(ints.size(), 3u);
    // An empty range returns its bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    // Equal seeds give equal draws.
    Random a(7), b(7);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}
