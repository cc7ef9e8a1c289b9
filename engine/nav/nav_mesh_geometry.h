#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace engine {

// Triangles a nav mesh is built from, each walkable or an obstacle (rasterised as blocking, never
// walked on).
class NavMeshGeometry {
  public:
    // A box of half extents `halfExtents` placed by `pose` (rotation and translation, scale baked in).
    void AddBox(const glm::mat4& pose, const vec3& halfExtents, bool walkable);
    void AddTriangle(const vec3& a, const vec3& b, const vec3& c, bool walkable);
    bool empty() const { return triangles_.empty(); }
    const std::vector<float>& vertices() const { return vertices_; }    // x, y, z per vertex
    const std::vector<int>& triangles() const { return triangles_; }    // three indices per triangle
    const std::vector<uint8_t>& walkable() const { return walkable_; }  // one per triangle
    void Bounds(vec3& lo, vec3& hi) const;

  private:
    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<uint8_t> walkable_;
};

}  // namespace engine
