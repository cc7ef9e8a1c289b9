#pragma once
#include <cstdint>

#include "engine/physics/physics_layers.h"

namespace game::layers {

using L = engine::PhysicsLayers;

constexpr int Player() {
    return L::kPlayer;
}
constexpr int HiddenPlayer() {
    return L::kHiddenPlayer;
}
// A dead guard's free body parts (and a living guard's kinematic ones, which sit inside its own body)
// stop no sight, fan or aim ray.
constexpr uint32_t kNotRagdoll = ~L::Bit(L::kRagdoll);
constexpr uint32_t GuardSightMask() {
    return L::kGuardSightMask & kNotRagdoll;
}
constexpr uint32_t FanMask() {
    return L::kViewFanMask & kNotRagdoll;
}
constexpr uint32_t AimMask() {
    return L::kPlayerAimMask & kNotRagdoll;
}
constexpr uint32_t StrikeMask() {
    return L::kStrikeBlockMask;
}
constexpr uint32_t DefaultMask() {
    return L::kDefaultRaycastMask;
}
// Bullets meet guards and solid geometry, never the player's own colliders (the collision matrix's
// bullet row, as a ray mask).
constexpr uint32_t BulletMask() {
    return L::Bit(L::kDefault) | L::Bit(L::kEnemy) | L::Bit(L::kSeeThrough) | L::Bit(L::kAimThrough) |
           L::Bit(L::kWall) | L::Bit(L::kLowWall);
}

}  // namespace game::layers
