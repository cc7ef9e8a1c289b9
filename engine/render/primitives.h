#pragma once
#include <memory>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine {

enum class PrimitiveType { Box, Cylinder, Capsule, Sphere, Plane, Quad, Disc };

// The shared low-poly primitive meshes, flat-shaded (one normal per face). Sizes:
//  Box 1 m cube; Sphere 1 m across; Cylinder and Capsule 1 m across and 2 m tall (Y);
//  Plane 10 x 10 m on XZ facing +Y; Disc 10 m across on XZ facing +Y; Quad 1 x 1 m on XY facing -Z.
//  All centred on the origin.
// The returned meshes are shared: copy one before changing it.
class Primitives {
  public:
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);
    // By name: "Box" (or "Cube"), "Cylinder", "Capsule", "Sphere", "Plane", "Quad", "Disc". Null if
    // unknown.
    static std::shared_ptr<const Mesh> Find(std::string_view name);
    static bool Parse(std::string_view name, PrimitiveType& out);
    static std::unique_ptr<Mesh> Build(PrimitiveType type);
    // For the shared Sphere, Capsule and Cylinder: a shared version of the same size with fewer
    // segments and rings, for drawing it small. Null for any other mesh.
    static std::shared_ptr<const Mesh> CoarseOf(const Mesh* mesh);
};

}  // namespace engine
