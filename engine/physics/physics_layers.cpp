/*
 * Names the game's layers in the engine's layer table and builds the collision matrix in which
 * bullets and ragdolls meet only chosen layers and the UI layer meets none.
 */
#include "engine/physics/physics_layers.h"

#include "engine/scene/layers.h"

namespace engine {

void DefinePhysicsLayers() {
    Layers::Define(PhysicsLayers::kPlayer, "Player");
    Layers::Define(PhysicsLayers::kHiddenPlayer, "HiddenPlayer");
    Layers::Define(PhysicsLayers::kEnemy, "Enemy");
    Layers::Define(PhysicsLayers::kHostage, "Hostage");
    Layers::Define(PhysicsLayers::kSeeThrough, "SeeThrough");
    Layers::Define(PhysicsLayers::kAimThrough, "AimThrough");
    Layers::Define(PhysicsLayers::kWall, "Wall");
    Layers::Define(PhysicsLayers::kLowWall, "LowWall");
    Layers::Define(PhysicsLayers::kBullet, "Bullet");
    Layers::Define(PhysicsLayers::kRagdoll, "Ragdoll");
    Layers::Define(PhysicsLayers::kTrigger, "Trigger");
    Layers::Define(PhysicsLayers::kPickup, "Pickup");
}

CollisionMatrix GameCollisionMatrix() {
    using L = PhysicsLayers;
    CollisionMatrix m;
    const int solid[] = {L::kDefault, L::kEnemy, L::kSeeThrough, L::kAimThrough, L::kWall, L::kLowWall};
    const int geometry[] = {L::kDefault, L::kSeeThrough, L::kAimThrough, L::kWall, L::kLowWall};
    // Every pair starts out meeting, so these three layers are first cut off from all 32,
    // themselves included, and the loops below switch single pairs back on; in the other order
    // this loop would wipe those pairs.
    for (int other = 0; other < 32; ++other) {
        m.Set(L::kBullet, other, false);
        m.Set(L::kRagdoll, other, false);
        m.Set(L::kUI, other, false);
    }
    for (int s : solid) m.Set(L::kBullet, s, true);
    for (int g : geometry) m.Set(L::kRagdoll, g, true);
    return m;
}

}  // namespace engine
