#pragma once

namespace engine {

class ComponentRegistry;

// Registers the UI component types and their template fields.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
