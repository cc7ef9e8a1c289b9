#pragma once
#include <glm/mat3x3.hpp>

#include "engine/core/math.h"

namespace engine {

// A collider's shape in world space, as the queries test it.
struct WorldShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    vec3 center{0};
    glm::mat3 axes{1};    // box: world directions of the local axes (columns)
    vec3 halfExtents{0};  // box
    float radius = 0;     // sphere, capsule
    vec3 a{0}, b{0};      // capsule: ends of the inner segment
};

// Exact ray and overlap tests. A ray is origin + t × dir with dir of unit length and 0 ≤ t ≤ maxT.
// A shape that contains the origin (surface included) is never hit.
class ShapeQuery {
  public:
    static bool Ray(const WorldShape& s, const vec3& origin, const vec3& dir, float maxT, float& t,
                    vec3& normal);
    static bool Contains(const WorldShape& s, const vec3& p);
    static bool OverlapsSphere(const WorldShape& s, const vec3& center, float radius);
    // World bounds of the shape.
    static void Bounds(const WorldShape& s, vec3& lo, vec3& hi);
};

}  // namespace engine
