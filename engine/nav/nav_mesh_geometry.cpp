/*
 * Collects triangles in flat arrays for the mesh build: three floats per vertex, three indices and
 * one walkable flag per triangle. Both Add methods must grow the arrays in step, since a flag is
 * matched to its triangle by position.
 */
#include "engine/nav/nav_mesh_geometry.h"

#include <algorithm>

namespace engine {

void NavMeshGeometry::AddTriangle(const vec3& a, const vec3& b, const vec3& c, bool walkable) {
    // Vertices are not shared between calls: after one box there are 24 floats, so base is 8 and
    // the indices are 8, 9, 10.
    int base = static_cast<int>(vertices_.size() / 3);
    for (const vec3& v : {a, b, c}) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2});
    walkable_.push_back(walkable ? 1 : 0);
}

void NavMeshGeometry::AddBox(const glm::mat4& pose, const vec3& h, bool walkable) {
    vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs of x, y and z: corner 5 is (+x, -y, +z).
        vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        corner[i] = vec3(pose * glm::vec4(local, 1));
    }
    int base = static_cast<int>(vertices_.size() / 3);
    for (const vec3& v : corner) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // Counter-clockwise seen from outside, so that Recast's up-facing test finds the top.
    static const int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                     {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        triangles_.insert(triangles_.end(),
                          {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
        walkable_.insert(walkable_.end(), {static_cast<uint8_t>(walkable), static_cast<uint8_t>(walkable)});
    }
}

void NavMeshGeometry::Bounds(vec3& lo, vec3& hi) const {
    lo = vec3(0);
    hi = vec3(0);
    if (vertices_.empty()) return;
    // Starting from a real vertex keeps the origin out of the box.
    lo = hi = vec3(vertices_[0], vertices_[1], vertices_[2]);
    for (size_t i = 0; i + 2 < vertices_.size(); i += 3) {
        vec3 v(vertices_[i], vertices_[i + 1], vertices_[i + 2]);
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
}

}  // namespace engine
