#pragma once

namespace engine {

class ComponentRegistry;

// "NavMeshSurface", "NavMeshAgent", "NavMeshObstacle" with their template fields.
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace engine
