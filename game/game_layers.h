#pragma once
#include <cstdint>

#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_layers.h"

// The game's physics layers, the ray masks its actors cast with, and the collision matrix that goes
// with them. The engine's own layers (Default 0, Ignore Raycast 2, UI 5) are engine::PhysicsLayers.
namespace game::layers {

using engine::LayerBit;

constexpr int kDefault = engine::PhysicsLayers::kDefault;
constexpr int kIgnoreRaycast = engine::PhysicsLayers::kIgnoreRaycast;
constexpr int kUI = engine::PhysicsLayers::kUI;
constexpr int kPlayer = 8;        // the player's body while visible
constexpr int kHiddenPlayer = 9;  // the player's body in cover, camouflaged or crawling
// Seen through by guards' sight rays and by the player's aim ray. A guard's own body must not stop
// sight rays that end at its position, so guards live on a see-through layer, as do hostages.
constexpr int kEnemy = 10;
constexpr int kHostage = 11;
constexpr int kSeeThrough = 12;  // glass, bars, low fences
constexpr int kAimThrough = 13;  // hides the player from guards but not from the player's aim
// The only layers that stop the player's strike ray.
constexpr int kWall = 14;
constexpr int kLowWall = 15;
constexpr int kBullet = 16;
constexpr int kRagdoll = 17;  // a dead guard's free body parts
constexpr int kTrigger = 18;  // trigger volumes of level objects (covers, zones, exits)
constexpr int kPickup = 19;   // coins and weapon points

constexpr uint32_t kAll = engine::PhysicsLayers::kAll;
// A dead guard's free body parts (and a living guard's kinematic ones, which sit inside its own body)
// stop no sight, fan or aim ray.
constexpr uint32_t kNotRagdoll = ~LayerBit(kRagdoll);

// Guards' sight: every layer but the player, the three see-through layers and ragdoll parts.
constexpr uint32_t GuardSightMask() {
    return kAll & ~(LayerBit(kPlayer) | LayerBit(kEnemy) | LayerBit(kHostage) | LayerBit(kSeeThrough)) &
           kNotRagdoll;
}
// View fans: every layer but the hidden player and ragdoll parts.
constexpr uint32_t FanMask() {
    return kAll & ~LayerBit(kHiddenPlayer) & kNotRagdoll;
}
// The player's aim ray: every layer but the hidden player, the see-through and aim-through layers
// and ragdoll parts.
constexpr uint32_t AimMask() {
    return kAll &
           ~(LayerBit(kHiddenPlayer) | LayerBit(kEnemy) | LayerBit(kHostage) | LayerBit(kSeeThrough) |
             LayerBit(kAimThrough)) &
           kNotRagdoll;
}
// The player's strike ray: the two strike-blocking layers only.
constexpr uint32_t StrikeMask() {
    return LayerBit(kWall) | LayerBit(kLowWall);
}
// "The default layers" of the player's wall rays: the layers a plain ray meets.
constexpr uint32_t DefaultMask() {
    return engine::PhysicsLayers::kDefaultRaycastMask;
}
// Bullets meet guards and solid geometry, never the player's own colliders (the collision matrix's
// bullet row, as a ray mask).
constexpr uint32_t BulletMask() {
    return LayerBit(kDefault) | LayerBit(kEnemy) | LayerBit(kSeeThrough) | LayerBit(kAimThrough) |
           LayerBit(kWall) | LayerBit(kLowWall);
}
constexpr int Player() {
    return kPlayer;
}
constexpr int HiddenPlayer() {
    return kHiddenPlayer;
}

// Names the game's layers in the engine's layer table (engine::Layers), so that templates name them.
void Define();

// Bullets meet only guards and solid geometry (never the player, hostages, pickups or trigger
// volumes); free ragdoll parts meet only solid geometry; UI meets nothing.
engine::CollisionMatrix CollisionMatrix();

}  // namespace game::layers
