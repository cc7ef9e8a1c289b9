/*
 * Keeps the list of enabled renderers, gives a renderer private copies of its materials on demand,
 * and bakes weighted blend shapes into a mesh for drawing. The list changes only on enable,
 * disable and destruction, with registered_ preventing double entries. Copying and deforming are
 * both lazy: flags and the remembered base mesh tell later calls whether earlier work can be
 * reused.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> list;
    return list;
}
}  // namespace

MeshRenderer::~MeshRenderer() {
    if (registered_) std::erase(Registry(), this);
}

void MeshRenderer::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void MeshRenderer::OnDisable() {
    if (registered_) std::erase(Registry(), this);
    registered_ = false;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    if (!ownMaterials_) {
        // The copies replace the entries of sharedMaterials itself, so sharedMaterial() returns
        // the private copy from here on. Null slots stay null.
        for (auto& m : sharedMaterials)
            if (m) m = std::make_shared<Material>(*m);
        ownMaterials_ = true;
    }
    return sharedMaterials;
}

Material* MeshRenderer::material() {
    const auto& mats = materials();
    if (mats.empty()) {
        Log::Error("MeshRenderer on '", gameObject().name(), "' has no material");
        return nullptr;
    }
    return mats[0].get();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    ownMaterials_ = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    sharedMaterials = std::move(m);
    ownMaterials_ = false;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // filter_ is filled in by DrawnMesh, so a weight set before the first draw needs the lookup
    // below.
    const Mesh* m = filter_ ? filter_->sharedMesh() : nullptr;
    if (!m) {
        if (auto* f = GetComponent<MeshFilter>()) m = f->sharedMesh();
    }
    if (!m || index < 0 || index >= m->blendShapeCount()) {
        Log::Error("MeshRenderer on '", gameObject().name(), "': blend shape ", index, " out of range");
        return;
    }
    // Grows only to the highest index set so far; shapes skipped on the way get weight 0.
    if (weights_.size() <= static_cast<size_t>(index)) weights_.resize(index + 1, 0.0f);
    weights_[index] = weight;
    weightsDirty_ = true;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

const Mesh* MeshRenderer::DrawnMesh() {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    if (!filter_) return nullptr;
    const Mesh* base = filter_->sharedMesh();
    if (!base || weights_.empty()) return base;
    // version() catches edits to the same base mesh, which the pointer comparison alone would
    // miss.
    if (!deformed_ || deformedFrom_ != base || deformedVersion_ != base->version() || weightsDirty_) {
        std::vector<vec3> v = base->vertices();
        const auto& shapes = base->blendShapes();
        for (size_t s = 0; s < weights_.size() && s < shapes.size(); ++s) {
            float w = weights_[s] / 100.0f;
            // A shape whose delta count differs from the vertex count is skipped, since the loop
            // below indexes both by vertex. A weight of 50 adds half of each delta.
            if (w == 0.0f || shapes[s].deltas.size() != v.size()) continue;
            for (size_t i = 0; i < v.size(); ++i) v[i] += shapes[s].deltas[i] * w;
        }
        if (!deformed_ || deformedFrom_ != base) deformed_ = std::make_unique<Mesh>(*base);
        deformed_->SetVertices(std::move(v));
        deformedFrom_ = base;
        deformedVersion_ = base->version();
        weightsDirty_ = false;
    }
    return deformed_.get();
}

}  // namespace engine
