#include "ui/screens/level_leftovers.h"

namespace ui::leftovers {

// Dropped coins and cages are level objects that this build does not make yet: there is nothing in
// the scene to switch off. The screens call these at the moments their flows name, so the level
// objects only fill in the bodies.
void RecycleDroppedCoins() {}

void HideRootCages() {}

}  // namespace ui::leftovers
