#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

// A hostage of the level. The player and the guards use these fields and Dead(); the rest of its
// behaviour (rescue, following, hiding, cage) is filled in by the hostages' own work.
class Hostage : public engine::Component {
  public:
    bool hide = false;  // guards no longer look at it
    bool dead = false;  // killed or caged at a capture
    bool safe = false;  // rescued
    engine::vec3 target{0};
    engine::Ref<engine::GameObject> mCage;

    // A guard's strike kills the hostage. Filled in by the hostages' own work.
    void Dead() { dead = true; }
};

}  // namespace game
