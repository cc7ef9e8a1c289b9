#pragma once
#include "engine/scene/component.h"

namespace game {

// Marks a hostage's cage: shown while the hostage is captive or dead.
class Cage : public engine::Component {};

}  // namespace game
