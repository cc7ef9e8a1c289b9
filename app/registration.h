#pragma once
#include <string>

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace app {

// Registers every component type that templates may name: the engine's, then each game folder's.
void RegisterAllComponents(engine::ComponentRegistry& registry);

// Points the services that keep state (the SDK bridge's counters and journal) at the save folder and
// the stored settings.
void ConnectServices(const std::string& saveFolder);

// Content roots: the source content folder, then the build's generated content (sounds).
// SHADOWSTEP_CONTENT overrides the first. A non-empty `overlay` folder is searched before both: its
// files take the place of the content's files of the same path.
void SetContentRoots(const std::string& overlay = {});

}  // namespace app
