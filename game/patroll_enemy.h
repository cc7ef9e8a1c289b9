#pragma once
#include "engine/scene/component.h"

namespace game {

// A patrolling guard. Not built yet: the guards issue fills it in; the level load counts them.
class PatrollEnemy : public engine::Component {};

}  // namespace game
