#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the level objects (door switches, keys, locks, cages, breakables, roofs, the exit, the
// pulsing image), the pickups and weapon points, the hostages and the weapon-model marker.
void RegisterLevelComponents(engine::ComponentRegistry& registry);

}  // namespace game
