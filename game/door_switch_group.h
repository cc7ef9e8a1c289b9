#pragma once
#include "engine/scene/component.h"

namespace game {

// A door switch of a level. Not built yet: the level-objects issue fills it in.
class DoorSwitchGroup : public engine::Component {};

}  // namespace game
