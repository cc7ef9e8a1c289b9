#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshFilter;

// Draws its object's MeshFilter mesh with one material per submesh (materials past the submesh count
// draw the last submesh again). Materials are shared until `material()`/`materials()` is called, which
// gives this renderer its own copies from then on; the shared assets are never changed by it.
class MeshRenderer : public Component {
  public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;  // template field "materials" / "material"
    int sortingOrder = 0;  // transparent drawing order, lower first, before distance

    ~MeshRenderer() override;
    void OnEnable() override;
    void OnDisable() override;

    // This renderer's own first material, made on first use (null when it has none).
    Material* material();
    // All of this renderer's own materials (made on first use).
    const std::vector<std::shared_ptr<Material>>& materials();
    const Material* sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get();
    }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // Like the `materials` write: this renderer's materials become exactly these objects.
    void SetMaterials(std::vector<std::shared_ptr<Material>> m) { SetSharedMaterials(std::move(m)); }
    int materialCount() const { return static_cast<int>(sharedMaterials.size()); }

    // Blend-shape weights (0..100) by index into the mesh's blend shapes; out of range is logged.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // The mesh drawn this frame (blend shapes applied), or null.
    const Mesh* DrawnMesh();
    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<MeshRenderer*>& All();

  private:
    Ref<MeshFilter> filter_;
    bool ownMaterials_ = false;
    bool registered_ = false;
    std::vector<float> weights_;
    std::unique_ptr<Mesh> deformed_;
    const Mesh* deformedFrom_ = nullptr;
    uint64_t deformedVersion_ = 0;
    bool weightsDirty_ = false;
};

}  // namespace engine
