#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Triangle mesh in the engine's convention: a triangle (a, b, c) faces the side of
// cross(b - a, c - a) and is drawn from that side only. Index ranges (submeshes) pair with a renderer's
// materials by position. Dynamic meshes (view fans) rewrite their vertices every frame; the backend
// re-uploads a mesh whose version changed. Main thread only.
class Mesh {
  public:
    struct SubMesh {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct BlendShape {
        std::string name;
        std::vector<vec3> deltas;  // one per vertex, at weight 100
    };

    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    uint32_t id() const { return id_; }
    uint64_t version() const { return version_; }
    std::string name;

    const std::vector<vec3>& vertices() const { return vertices_; }
    const std::vector<vec3>& normals() const { return normals_; }
    const std::vector<vec2>& uv() const { return uv_; }
    // Per-vertex tint (white when empty), multiplied into the material colour.
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& triangles() const { return indices_; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    struct Bounds {
        vec3 min{0}, max{0};
    };
    // The vertices' axis-aligned box in the mesh's own space (a point at the origin without
    // vertices), computed again on the first call after a change.
    const Bounds& bounds() const;

    void SetVertices(std::vector<vec3> v);
    void SetNormals(std::vector<vec3> n);
    void SetUV(std::vector<vec2> uv);
    void SetColors(std::vector<Color> c);
    // One submesh holding every index. Indices past the vertex count are refused with an error log.
    void SetTriangles(std::vector<uint32_t> indices);
    // Several submeshes at once, each its own index list.
    void SetSubMeshes(const std::vector<std::vector<uint32_t>>& lists);
    // In-place writes for per-frame rebuilds; call MarkChanged after writing.
    std::vector<vec3>& MutableVertices() { return vertices_; }
    std::vector<vec3>& MutableNormals() { return normals_; }
    std::vector<Color>& MutableColors() { return colors_; }
    void MarkChanged() { ++version_; }
    void Clear();
    // Smooth normals from the triangles (area-weighted); vertices no triangle uses get +Y.
    void RecalculateNormals();

    void AddBlendShape(BlendShape shape);
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }

    // Meshes destroyed since the last call, for backends that keep GPU copies.
    static std::vector<uint32_t> TakeReleased();

  private:
    uint32_t id_;
    uint64_t version_ = 1;
    std::vector<vec3> vertices_, normals_;
    std::vector<vec2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    std::vector<BlendShape> blendShapes_;
    mutable Bounds bounds_;
    mutable uint64_t boundsVersion_ = 0;  // the version bounds_ was taken at
};

}  // namespace engine
