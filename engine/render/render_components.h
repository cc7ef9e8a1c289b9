#pragma once

namespace engine {

class ComponentRegistry;

// Registers the render components templates may name: Camera, Light, MeshFilter, MeshRenderer,
// ParticleSystem, PrimitivePoser. Fields are those of the classes, by their member names
// (MeshFilter's primitive is "mesh"; MeshRenderer takes "materials" or a single "material").
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
