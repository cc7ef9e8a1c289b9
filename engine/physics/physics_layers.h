#pragma once
#include <cstdint>

#include "engine/physics/collision_matrix.h"

namespace engine {

constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}

// The game's physics layers (the engine's own are Default 0, Ignore Raycast 2 and UI 5) and the ray
// masks the actors use. Names are defined in the engine's layer table by DefinePhysicsLayers().
struct PhysicsLayers {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr int kPlayer = 8;        // the player's body while visible
    static constexpr int kHiddenPlayer = 9;  // the player's body in cover, camouflaged or crawling
    // Seen through by guards' sight rays and by the player's aim ray. A guard's own body must not stop
    // sight rays that end at its position, so guards live on a see-through layer, as do hostages.
    static constexpr int kEnemy = 10;
    static constexpr int kHostage = 11;
    static constexpr int kSeeThrough = 12;  // glass, bars, low fences
    static constexpr int kAimThrough = 13;  // hides the player from guards but not from the player's aim
    // The only layers that stop the player's strike ray.
    static constexpr int kWall = 14;
    static constexpr int kLowWall = 15;
    static constexpr int kBullet = 16;
    static constexpr int kRagdoll = 17;  // a dead guard's free body parts
    static constexpr int kTrigger = 18;  // trigger volumes of level objects (covers, zones, exits)
    static constexpr int kPickup = 19;   // coins and weapon points

    static constexpr uint32_t Bit(int layer) { return LayerBit(layer); }
    static constexpr uint32_t kAll = 0xffffffffu;

    // Guards' sight: every layer but the player and the three see-through layers.
    static constexpr uint32_t kGuardSightMask =
        kAll & ~(LayerBit(kPlayer) | LayerBit(kEnemy) | LayerBit(kHostage) | LayerBit(kSeeThrough));
    // View fans: every layer but the hidden player.
    static constexpr uint32_t kViewFanMask = kAll & ~LayerBit(kHiddenPlayer);
    // The player's aim ray: every layer but the hidden player, the see-through and the aim-through layers.
    static constexpr uint32_t kPlayerAimMask =
        kAll & ~(LayerBit(kHiddenPlayer) | LayerBit(kEnemy) | LayerBit(kHostage) | LayerBit(kSeeThrough) |
                 LayerBit(kAimThrough));
    // The player's strike ray: the two strike-blocking layers only.
    static constexpr uint32_t kStrikeBlockMask = LayerBit(kWall) | LayerBit(kLowWall);
    // "The default layers" of the player's wall rays: the layers a plain ray meets.
    static constexpr uint32_t kDefaultRaycastMask = kAll & ~LayerBit(kIgnoreRaycast);
};

// Names the game's layers in the engine's layer table (engine::Layers).
void DefinePhysicsLayers();

// The game's collision matrix: bullets meet only guards and solid geometry (never the player, hostages,
// pickups or trigger volumes); free ragdoll parts meet only solid geometry; UI meets nothing.
CollisionMatrix GameCollisionMatrix();

}  // namespace engine
