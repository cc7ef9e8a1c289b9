#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

// Registers the screen, HUD and widget component types, and installs the screens as the game core's
// UiBridge.
void RegisterUiScreens(engine::ComponentRegistry& registry);

}  // namespace ui
