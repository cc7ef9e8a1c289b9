/*
 * Stores a checked radius, then calls ShapeChanged; a rejected value is logged and leaves both
 * untouched.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too; zero
    // passes.
    if (!(r >= 0)) {
        Log::Error("SphereCollider on ", name(), ": bad radius ", r, " ignored");
        return;
    }
    radius_ = r;
    ShapeChanged();
}

}  // namespace engine
