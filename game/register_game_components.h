#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the game core's component types that templates may name (game and level flow, sound,
// localisation, the scheduler's driver, render helpers, skin looks, the virtual camera), with their
// fields and by-name methods. Guards, the player and
// vision register in RegisterGameplayComponents, level objects and pickups in RegisterLevelComponents;
// app::RegisterAllComponents calls all three.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
