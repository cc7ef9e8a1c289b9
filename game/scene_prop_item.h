#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/weapon_type.h"

namespace game {

// A weapon point of a level: shows a knife, gun or rifle (or nothing), chosen when the level starts
// from the weapons the character has unlocked; the player's touch (through the ScenePropGO volume of
// the model) adds ammunition and hands the weapon over.
class ScenePropItem : public engine::Component {
  public:
    // The points that came to life since the last choice, in that order.
    static std::vector<engine::Ref<ScenePropItem>> AllWeaponPoints;

    bool IsFirst = false;
    WeaponType Type = WeaponType::Empty;

    // Chooses and loads the weapon of every listed point, then empties the list.
    static void RandomWeapon();
    // The same choice for this point alone.
    void Reload();
    // Shows the model of Type; Empty shows nothing.
    void Load();
    // The pickup.
    void OnTrigger();

    void Awake() override;

  private:
    void choose();
};

}  // namespace game
