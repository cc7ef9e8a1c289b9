#pragma once
#include "engine/scene/component.h"

namespace game {

// A marker placed on template objects; no behaviour.
class SortingOrder : public engine::Component {};

}  // namespace game
