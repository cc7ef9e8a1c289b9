/*
 * Stores a box's size and reports the change through ShapeChanged; a negative side keeps the old
 * size.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void BoxCollider::SetSize(const vec3& s) {
    if (s.x < 0 || s.y < 0 || s.z < 0) {
        Log::Error("BoxCollider on ", name(), ": negative size ignored");
        return;
    }
    size_ = s;
    ShapeChanged();
}

}  // namespace engine
