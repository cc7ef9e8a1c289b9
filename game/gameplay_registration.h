#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the player, guards, view fans, security cameras, cover and camouflage objects and the
// camera components with their template fields and by-name methods.
void RegisterGameplayComponents(engine::ComponentRegistry& registry);

}  // namespace game
