#pragma once

namespace engine {

class ComponentRegistry;

// "Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider" with their template fields.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
