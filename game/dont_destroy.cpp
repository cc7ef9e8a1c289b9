/*
 * Passes its own object to the engine's DontDestroyOnLoad from Start().
 */
#include "game/dont_destroy.h"

#include "engine/scene/engine.h"

namespace game {

void DontDestroy::Start() {
    engine::DontDestroyOnLoad(&gameObject());
}

}  // namespace game
