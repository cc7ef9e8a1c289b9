#pragma once
#include <utility>
#include <vector>

#include "engine/scene/field_traits.h"

namespace game {

// The weapon of a spawn point, of a HUD toggle and in the player's hand.
enum class WeaponType { Empty = 0, Knife = 1, Gun = 2, Rifle = 3 };

// Ranges of the three weapons, in world units.
struct WeaponConfig {
    static constexpr float KnifeRadius = 5.0f;
    static constexpr float GunRadius = 7.0f;
    static constexpr float RifleRadius = 11.0f;
};

}  // namespace game

template <>
struct engine::EnumNames<game::WeaponType> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Empty", 0}, {"Knife", 1}, {"Gun", 2}, {"Rifle", 3}};
        return t;
    }
};
