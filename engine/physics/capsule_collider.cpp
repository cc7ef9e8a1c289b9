/*
 * Checks each capsule dimension before storing it and calling ShapeChanged; a refused value leaves
 * the shape as it was.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    // Written as a negated test so that NaN is refused too.
    if (!(r >= 0)) {
        Log::Error("CapsuleCollider on ", name(), ": bad radius ", r, " ignored");
        return;
    }
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    if (!(h >= 0)) {
        Log::Error("CapsuleCollider on ", name(), ": bad height ", h, " ignored");
        return;
    }
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // The nav mesh build uses the direction as a vector index.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on ", name(), ": direction ", axis, " is not 0, 1 or 2");
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

}  // namespace engine
