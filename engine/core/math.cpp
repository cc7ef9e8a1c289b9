/*
 * Vector, rotation and angle helpers over glm, with angles in degrees and defined results for
 * degenerate input. Direction functions pass through Normalize and compare with its exact zero
 * vector to catch missing directions. PingPong and DeltaAngle build on Repeat, and EulerAngles
 * reverses the order that Euler composes.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

vec3 Normalize(const vec3& v) {
    float len = glm::length(v);
    return len > 1e-8f ? v / len : vec3(0);
}

vec2 Normalize(const vec2& v) {
    float len = glm::length(v);
    return len > 1e-8f ? v / len : vec2(0);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
vec3 Lerp(const vec3& a, const vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

vec3 MoveTowards(const vec3& from, const vec3& to, float maxStep) {
    vec3 d = to - from;
    float len = glm::length(d);
    // The first test prevents overshoot; the second keeps a negative maxStep from dividing by a
    // near-zero length.
    if (len <= maxStep || len < 1e-8f) return to;
    return from + d / len * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

quat LookRotation(const vec3& forward, const vec3& up) {
    vec3 f = Normalize(forward);
    if (f == vec3(0)) return quat(1, 0, 0, 0);
    vec3 u = Normalize(up);
    vec3 r = glm::cross(u, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along up: pick any perpendicular right.
        r = glm::cross(std::fabs(f.y) < 0.99f ? vec3(0, 1, 0) : vec3(1, 0, 0), f);
    }
    r = Normalize(r);
    // Recomputed from f and r so the axes are perpendicular even when the given up leans towards
    // forward.
    u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

quat AngleAxis(float degrees, const vec3& axis) {
    vec3 a = Normalize(axis);
    if (a == vec3(0)) return quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDeg2Rad, a);
}

quat Euler(const vec3& d) {
    quat qx = glm::angleAxis(d.x * kDeg2Rad, vec3(1, 0, 0));
    quat qy = glm::angleAxis(d.y * kDeg2Rad, vec3(0, 1, 0));
    quat qz = glm::angleAxis(d.z * kDeg2Rad, vec3(0, 0, 1));
    return qy * qx * qz;
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative such as -0.00001 rounds to 360 in float; this turns it into 0.
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}

vec3 EulerAngles(const quat& qIn) {
    quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // R = Ry * Rx * Rz; m[col][row].
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis, so roll
    // becomes 0 and yaw carries the combined turn.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

float Angle(const vec3& a, const vec3& b) {
    vec3 na = Normalize(a), nb = Normalize(b);
    if (na == vec3(0) || nb == vec3(0)) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const vec3& from, const vec3& to, const vec3& axis) {
    float a = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

float Distance(const vec3& a, const vec3& b) {
    return glm::length(a - b);
}

float Repeat(float t, float length) {
    if (length <= 0) return 0;
    // Floor wraps negatives upward: t = -1 with length 3 gives -1 + 3 = 2.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    t = Repeat(t, length * 2);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped 340 becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace engine::math
