/*
 * Resolves and swaps the mesh a filter hands out: shared_ is what readers see, and own_ is set
 * only while the filter holds a mesh that may be changed.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/render/primitives.h"
#include "engine/scene/game_object.h"

namespace engine {

void MeshFilter::Awake() {
    if (shared_ || primitive.empty()) return;
    shared_ = Primitives::Find(primitive);
    if (!shared_)
        Log::Error("MeshFilter on '", gameObject().name(), "': unknown primitive '",
                   ShownValue::Of(primitive), "'");
}

Mesh* MeshFilter::mesh() {
    if (!own_) {
        own_ = shared_ ? std::make_shared<Mesh>(*shared_) : std::make_shared<Mesh>();
        // Both pointers now name the same mesh, so edits made through the returned pointer also
        // show in sharedMesh().
        shared_ = own_;
    }
    return own_.get();
}

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    own_.reset();
    shared_ = std::move(mesh);
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    own_ = std::move(mesh);
    shared_ = own_;
}

}  // namespace engine
