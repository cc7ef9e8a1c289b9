#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace app {

// Registers every component type that templates may name: the engine's, then each game folder's.
void RegisterAllComponents(engine::ComponentRegistry& registry);

// Content roots: the source content folder, then the build's generated content (sounds).
// SHADOWSTEP_CONTENT overrides the first.
void SetContentRoots();

}  // namespace app
