#include "engine/nav/nav_mesh.h"

#include <DetourNavMeshQuery.h>

namespace engine {

Result<std::unique_ptr<NavMesh>> NavMesh::Build(const NavMeshGeometry&, const NavMeshSettings&) {
    return Status::Error("NavMesh::Build: not built yet");
}
NavMesh::~NavMesh() = default;
bool NavMesh::SamplePosition(const vec3&, const vec3&, vec3&) const {
    return false;
}
bool NavMesh::FindPath(const vec3&, const vec3&, std::vector<vec3>&, bool&) const {
    return false;
}
int NavMesh::polygonCount() const {
    return 0;
}

}  // namespace engine
