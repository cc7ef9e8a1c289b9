/*
 * Turns the node a little further in each update, in proportion to frame time.
 */
#include "ui/widgets/rotater.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace ui {

void Rotater::Update() {
    if (!IsRotating) return;
    if (Around == engine::vec3(0)) {
        if (!warned_) engine::Log::Error("Rotater on '", name(), "': the axis is zero; it does not turn");
        warned_ = true;
        return;
    }
    engine::Transform& t = transform();
    // Multiplying on the right applies the step in the node's own axes; at Speed 90, a 0.02 s
    // frame turns it 1.8 degrees.
    t.SetLocalRotation(t.localRotation() *
                       engine::math::AngleAxis(Speed * engine::Time::deltaTime(), Around));
}

}  // namespace ui
