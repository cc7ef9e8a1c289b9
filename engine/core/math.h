#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using Color = glm::vec4;

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

namespace math {
// Zero in, zero out; never NaN.
vec3 Normalize(const vec3& v);
vec2 Normalize(const vec2& v);
float Clamp01(float v);
float Clamp(float v, float lo, float hi);
float Lerp(float a, float b, float t);  // t clamped to 0..1
vec3 Lerp(const vec3& a, const vec3& b, float t);
vec3 MoveTowards(const vec3& from, const vec3& to, float maxStep);
float MoveTowards(float from, float to, float maxStep);
// Rotation whose forward (+Z) is `forward`; identity for a zero direction.
quat LookRotation(const vec3& forward, const vec3& up = {0, 1, 0});
quat AngleAxis(float degrees, const vec3& axis);
// Euler angles in degrees, applied Z, then X, then Y (the convention of the templates).
quat Euler(const vec3& degrees);
vec3 EulerAngles(const quat& q);            // each in [0, 360)
float Angle(const vec3& a, const vec3& b);  // degrees, 0 for a zero vector
float SignedAngle(const vec3& from, const vec3& to, const vec3& axis);
float Distance(const vec3& a, const vec3& b);
float DeltaAngle(float current, float target);  // shortest signed difference, degrees
float Repeat(float t, float length);
float PingPong(float t, float length);
constexpr vec3 Forward() {
    return {0, 0, 1};
}
constexpr vec3 Right() {
    return {1, 0, 0};
}
constexpr vec3 Up() {
    return {0, 1, 0};
}
}  // namespace math

}  // namespace engine
