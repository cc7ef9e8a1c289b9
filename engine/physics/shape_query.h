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

// A shape prepared for many rays from one origin outside it: what does not depend on the ray's
// direction, worked out once.
struct OriginShape {
    WorldShape::Kind kind = WorldShape::Kind::Box;
    bool axisAligned = false;      // box: its axes are the world's
    glm::mat3 axes{1};             // box: as in WorldShape
    vec3 local{0};                 // box: the origin in the box's frame
    vec3 halfExtents{0};           // box
    float radius2 = 0;             // sphere, capsule
    vec3 toA{0}, toB{0};           // sphere (A only), capsule: from the origin's side, origin minus A or B
    float coverA = 0, coverB = 0;  // |origin - A|² - r², the same for B
    vec3 axis{0};                  // capsule: B - A
    float axis2 = 0, axisToOrigin = 0, cylinder = 0;  // |B-A|², (B-A)·(O-A), the quadratic's constant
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
    // For rays from an origin the shape does not contain (see Contains): the distance along a unit
    // direction, as Ray finds it, with the direction's componentwise inverse (large where a component
    // is zero) at hand.
    static OriginShape FromOrigin(const WorldShape& s, const vec3& origin);
    static bool Distance(const OriginShape& s, const vec3& dir, const vec3& inverseDir, float maxT, float& t);
};

}  // namespace engine
