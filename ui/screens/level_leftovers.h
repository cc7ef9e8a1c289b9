#pragma once

// What the result screens clear from the scene before a level reloads.
namespace ui::leftovers {

// Switches off every dropped coin still lying in the scene and returns it to the coins' pool.
void RecycleDroppedCoins();
// Switches off every cage at the root of the scene; cages under another object stay.
void HideRootCages();

}  // namespace ui::leftovers
