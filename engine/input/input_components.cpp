/*
 * Binds the type name and six field names to FloatingJoystick's member pointers; the strings are
 * separate from the members, so renaming a member does not rename its field, and the callbacks are
 * not registered.
 */
#include "engine/input/input_components.h"

#include "engine/input/floating_joystick.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterInputComponents(ComponentRegistry& registry) {
    registry.Register<FloatingJoystick>("FloatingJoystick")
        .Field("radius", &FloatingJoystick::radius)
        .Field("knobRadius", &FloatingJoystick::knobRadius)
        .Field("areaMin", &FloatingJoystick::areaMin)
        .Field("areaMax", &FloatingJoystick::areaMax)
        .Field("baseColor", &FloatingJoystick::baseColor)
        .Field("knobColor", &FloatingJoystick::knobColor);
}

}  // namespace engine
