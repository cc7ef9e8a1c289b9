/*
 * Holds mesh geometry and the bookkeeping a backend needs to keep GPU copies current. The id names
 * the object, the version rises when the geometry arrays are replaced or marked changed, and
 * destruction queues the id for TakeReleased. Vertices must be set before triangles and blend
 * shapes, because both are checked against the current vertex count.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"

namespace engine {
namespace {
uint32_t g_nextMeshId = 1;
// Never destroyed: shared primitives die with the other statics, after any order of teardown.
std::vector<uint32_t>& Released() {
    static auto* list = new std::vector<uint32_t>();
    return *list;
}
}  // namespace

Mesh::Mesh() : id_(g_nextMeshId++) {}

// The copy takes a fresh id and starts at version 1 with no cached bounds, so it is tracked apart
// from its source.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      id_(g_nextMeshId++),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      indices_(other.indices_),
      subMeshes_(other.subMeshes_),
      blendShapes_(other.blendShapes_) {}

Mesh::~Mesh() {
    Released().push_back(id_);
}

std::vector<uint32_t> Mesh::TakeReleased() {
    std::vector<uint32_t> out;
    // Swapping empties the shared list, so each queued id is handed out once; a second caller
    // would not see it.
    out.swap(Released());
    return out;
}

const Mesh::Bounds& Mesh::bounds() const {
    // Versions start at 1 and boundsVersion_ at 0, so the first call always computes. Writes
    // through MutableVertices show up here only after MarkChanged.
    if (boundsVersion_ == version_) return bounds_;
    boundsVersion_ = version_;
    bounds_ = {};
    if (vertices_.empty()) return bounds_;
    // Starting from a real vertex keeps the origin out of the box: x values 2 and 5 give 2 to 5,
    // not 0 to 5.
    bounds_.min = bounds_.max = vertices_[0];
    for (const vec3& v : vertices_) {
        bounds_.min = glm::min(bounds_.min, v);
        bounds_.max = glm::max(bounds_.max, v);
    }
    return bounds_;
}

void Mesh::SetVertices(std::vector<vec3> v) {
    vertices_ = std::move(v);
    ++version_;
}

void Mesh::SetNormals(std::vector<vec3> n) {
    normals_ = std::move(n);
    ++version_;
}

void Mesh::SetUV(std::vector<vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++version_;
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    SetSubMeshes({std::move(indices)});
}

// Everything is built in locals and moved in at the end, so a refused list leaves the old indices
// and version as they were.
void Mesh::SetSubMeshes(const std::vector<std::vector<uint32_t>>& lists) {
    std::vector<uint32_t> all;
    std::vector<SubMesh> subs;
    for (const auto& list : lists) {
        if (list.size() % 3 != 0) {
            Log::Error("Mesh '", name, "': index count ", list.size(), " is not a multiple of 3");
            return;
        }
        for (uint32_t i : list) {
            if (i >= vertices_.size()) {
                Log::Error("Mesh '", name, "': index ", i, " past the vertex count ", vertices_.size());
                return;
            }
        }
        // Lists of 6 and 3 indices become the ranges (0, 6) and (6, 3) of one joined array.
        subs.push_back({static_cast<uint32_t>(all.size()), static_cast<uint32_t>(list.size())});
        all.insert(all.end(), list.begin(), list.end());
    }
    indices_ = std::move(all);
    subMeshes_ = std::move(subs);
    ++version_;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    subMeshes_.clear();
    ++version_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), vec3(0));
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        // Indices were checked when set, but the vertices may have been replaced by fewer since
        // then.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
        // The cross product is left unnormalized: its length is twice the triangle's area, which
        // gives larger triangles more weight.
        vec3 n = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (vec3& n : normals_) {
        float len = glm::length(n);
        // Near-zero sums, from unused vertices or opposite faces cancelling out, would otherwise
        // divide by almost nothing.
        n = len > 1e-12f ? n / len : vec3(0, 1, 0);
    }
    ++version_;
}

void Mesh::AddBlendShape(BlendShape shape) {
    if (shape.deltas.size() != vertices_.size()) {
        Log::Error("Mesh '", name, "': blend shape '", shape.name, "' has ", shape.deltas.size(),
                   " deltas for ", vertices_.size(), " vertices");
        return;
    }
    blendShapes_.push_back(std::move(shape));
}

}  // namespace engine
