#pragma once

namespace game {

// Puts every mutable static of the game folder back to its state at process start: the services'
// singletons, the components' instance refs, pools and registries. Called when a world is torn down.
void ResetStatics();

}  // namespace game
