#pragma once

namespace engine {

class ComponentRegistry;

// Registers FloatingJoystick (fields radius, knobRadius, areaMin, areaMax, baseColor, knobColor).
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace engine
