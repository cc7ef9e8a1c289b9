/*
 * Refuses every screen point, whatever its position in the hole.
 */
#include "rewardtasks/mmo_hole.h"

namespace rewardtasks {

bool MMOHole::IsRaycastLocationValid(engine::vec2 /*screenPoint*/) const {
    return false;
}

}  // namespace rewardtasks
