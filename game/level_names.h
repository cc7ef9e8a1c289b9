#pragma once

// Fixed names that the level objects, pickups and hostages share with their templates.
namespace game::level_names {

// Hostage models: folder of the content variant + number 1..6.
inline constexpr const char* kHostageModelFolderA = "Hostages/ModelsA/Hostage";
inline constexpr const char* kHostageModelFolderB = "Hostages/ModelsB/Hostage";
// The hostage animator's walking flag.
inline constexpr const char* kWalkingFlag = "Walking";
// Weapon-point models: folder + the weapon's name (Knife, Gun, Rifle).
inline constexpr const char* kWeaponPickupFolder = "Weapons/Pickups/";
// The dropped coin.
inline constexpr const char* kCoinPath = "Pickups/Coin";
// The two door leaves under a lock's parent.
inline constexpr const char* kDoorLeafA = "LeafLeft";
inline constexpr const char* kDoorLeafB = "LeafRight";

// The level's objective barrier, switched off by the in-level screen once the objective is met.
inline constexpr const char* kObjectiveBarrier = "ObjectiveBarrier";

}  // namespace game::level_names
