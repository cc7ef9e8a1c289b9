#pragma once
#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws: a shared primitive named in the template ("mesh":
// "Box") or a mesh of its own. `mesh()` gives this filter its own copy on first use, so it can be changed
// (view fans rebuild it each frame); `sharedMesh()` never copies.
class MeshFilter : public Component {
  public:
    std::string primitive;  // template field "mesh"

    void Awake() override;
    const Mesh* sharedMesh() const { return shared_.get(); }
    Mesh* mesh();
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    void SetMesh(std::shared_ptr<Mesh> mesh);

  private:
    std::shared_ptr<const Mesh> shared_;
    std::shared_ptr<Mesh> own_;
};

}  // namespace engine
