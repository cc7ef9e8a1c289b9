/*
 * Casts a ray along +z through the screen point onto the rectangle's plane and converts the hit to
 * local space. The containment test compares that local point with rect(), so rotation and scale
 * are already accounted for.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, vec2 screenPoint,
                                                              vec2& localPoint) {
    glm::mat4 m = rect.localToWorld();
    vec3 origin(m[3]);
    vec3 normal = glm::normalize(vec3(m * vec4(0, 0, 1, 0)));
    // The screen ray runs along +z through the point.
    vec3 ro(screenPoint.x, screenPoint.y, -1e4f), rd(0, 0, 1);
    float denom = glm::dot(normal, rd);
    // Nearly parallel to the ray, the division below would blow up; `localPoint` is left
    // unwritten.
    if (std::abs(denom) < 1e-6f) return false;
    float t = glm::dot(origin - ro, normal) / denom;
    vec3 hit = ro + rd * t;
    vec3 local = rect.InverseTransformPoint(hit);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, vec2 screenPoint) {
    vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace engine
