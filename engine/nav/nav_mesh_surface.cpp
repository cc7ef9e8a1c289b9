#include "engine/nav/nav_mesh_surface.h"

namespace engine {

NavMeshSurface::~NavMeshSurface() = default;
Status NavMeshSurface::Build() {
    return Status::Ok();
}
NavMeshSurface* NavMeshSurface::Active() {
    return nullptr;
}
void NavMeshSurface::Awake() {}
void NavMeshSurface::OnDestroy() {}

}  // namespace engine
