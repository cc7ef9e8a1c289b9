#pragma once

namespace engine {
class ComponentRegistry;
}

namespace sdk {

// The SDK bridge's component types that templates may name.
void RegisterComponents(engine::ComponentRegistry& registry);

}  // namespace sdk
