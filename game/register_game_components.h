#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers every game component type that templates may name, with its fields and by-name methods.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
