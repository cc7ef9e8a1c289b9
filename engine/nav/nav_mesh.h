#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/status.h"
#include "engine/nav/nav_mesh_geometry.h"
#include "engine/nav/nav_mesh_settings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A built navigation mesh (Recast) and its query object (Detour).
class NavMesh {
  public:
    static Result<std::unique_ptr<NavMesh>> Build(const NavMeshGeometry& geometry,
                                                  const NavMeshSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& settings() const { return settings_; }
    // The nearest point of the mesh within `searchExtent` (half size of a search box); false if none.
    bool SamplePosition(const vec3& point, const vec3& searchExtent, vec3& out) const;
    // The path's corners from `from` to `to`, both included. When `to` cannot be reached the path ends
    // at the nearest reachable point and `partial` is set. False when either end is off the mesh.
    bool FindPath(const vec3& from, const vec3& to, std::vector<vec3>& corners, bool& partial) const;
    // The polygon under `point` (within 2 m across, 4 m up or down) and the point on it; 0 if none.
    uint64_t Locate(const vec3& point, vec3& onMesh) const;
    // Moves from `from` (on polygon `poly`) toward `to` along the mesh surface, stopping at its edges;
    // updates `poly` and gives the position reached, at the mesh's height.
    vec3 MoveAlongSurface(uint64_t& poly, const vec3& from, const vec3& to) const;
    int polygonCount() const;
    // Unique per built mesh, so holders can tell a rebuilt mesh from the one they used.
    uint64_t id() const { return id_; }

    dtNavMesh* detourMesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return *filter_; }

  private:
    NavMesh() = default;
    NavMeshSettings settings_;
    uint64_t id_ = 0;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace engine
