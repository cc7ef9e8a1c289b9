#pragma once

namespace engine {

class Engine;
class ComponentRegistry;

// Animators advance and fire their events in the engine's Animate stage.
void InstallAnimation(Engine& engine);
// "Animator" with fields "controller", "speed" and "rig".
void RegisterAnimComponents(ComponentRegistry& registry);

}  // namespace engine
