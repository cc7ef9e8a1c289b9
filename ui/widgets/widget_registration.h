#pragma once

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace ui {

// Registers the animation components, the currency counters and fly widgets, the pooled lists and
// grids, the layout helpers and the scrollers with their template fields and by-name methods (for
// animation events and templates).
void RegisterWidgetComponents(engine::ComponentRegistry& registry);
// The curve-driven components advance in the engine's Animate stage.
void InstallWidgetAnimation(engine::Engine& engine);

}  // namespace ui
