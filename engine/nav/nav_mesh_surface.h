#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_settings.h"
#include "engine/scene/component.h"

namespace engine {

// On a level's root: builds the level's nav mesh when the level comes to life, from the static solid
// colliders below it (walkable floors; objects with NavMeshObstacle block). The surface built last and
// still alive is the active one, which agents walk on.
class NavMeshSurface : public Component {
  public:
    ~NavMeshSurface() override;
    NavMeshSettings settings;

    // Rebuilds now from the current colliders. Logs and returns the error on failure.
    Status Build();
    const NavMesh* navMesh() const { return mesh_.get(); }
    static NavMeshSurface* Active();

    void Awake() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace engine
