/*
 * Names the game's layers 8 to 19 in the engine's layer table and builds a collision matrix in
 * which bullets, ragdoll parts and UI get just the contacts listed here.
 */
#include "game/game_layers.h"

#include "engine/scene/layers.h"

namespace game::layers {

void Define() {
    engine::Layers::Define(kPlayer, "Player");
    engine::Layers::Define(kHiddenPlayer, "HiddenPlayer");
    engine::Layers::Define(kEnemy, "Enemy");
    engine::Layers::Define(kHostage, "Hostage");
    engine::Layers::Define(kSeeThrough, "SeeThrough");
    engine::Layers::Define(kAimThrough, "AimThrough");
    engine::Layers::Define(kWall, "Wall");
    engine::Layers::Define(kLowWall, "LowWall");
    engine::Layers::Define(kBullet, "Bullet");
    engine::Layers::Define(kRagdoll, "Ragdoll");
    engine::Layers::Define(kTrigger, "Trigger");
    engine::Layers::Define(kPickup, "Pickup");
}

engine::CollisionMatrix CollisionMatrix() {
    engine::CollisionMatrix m;
    // This list must hold the same layers as BulletMask(), or bullet rays and bullet contacts
    // would disagree.
    const int solid[] = {kDefault, kEnemy, kSeeThrough, kAimThrough, kWall, kLowWall};
    const int geometry[] = {kDefault, kSeeThrough, kAimThrough, kWall, kLowWall};
    // Clearing covers all 32 layer numbers and comes first; done after the loops below, it would
    // wipe the pairs they switch on.
    for (int other = 0; other < 32; ++other) {
        m.Set(kBullet, other, false);
        m.Set(kRagdoll, other, false);
        m.Set(kUI, other, false);
    }
    for (int s : solid) m.Set(kBullet, s, true);
    for (int g : geometry) m.Set(kRagdoll, g, true);
    return m;
}

}  // namespace game::layers
