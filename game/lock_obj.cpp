/*
 * Opens a door when the player's node enters the lock's trigger with the matching key. Awake
 * merely logs what is wrong with the placement and does not disable the lock, so the trigger
 * handler makes its own checks. Opening spends the key, hides what the player carries and turns
 * the door leaves.
 */
#include "game/lock_obj.h"

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/game_object.h"
#include "game/gameplay_names.h"
#include "game/key_obj.h"
#include "game/level_names.h"
#include "game/level_services.h"
#include "game/player_controller.h"

namespace game {

void LockObj::Awake() {
    if (const std::string fault = ContentFault(); !fault.empty())
        engine::Log::Error("LockObj '", name(), "': ", fault);
}

// Gives just the first fault found, in the order name, leaves, key; an empty string means none of
// them applies.
std::string LockObj::ContentFault() const {
    if (lockName == names::kNoKey) return "lockName is the no-key text; this lock never opens";
    const engine::Transform* parent = transform().parent();
    if (!parent || !parent->Find(level_names::kDoorLeafA) || !parent->Find(level_names::kDoorLeafB))
        return std::string("the door leaves '") + level_names::kDoorLeafA + "' and '" +
               level_names::kDoorLeafB + "' are not both beside the lock";
    // A key is known by its object's name, and lies anywhere in the lock's level.
    const engine::Transform* level = &transform();
    while (level->parent()) level = level->parent();
    for (const KeyObj* key : level->gameObject().GetComponentsInChildren<KeyObj>(true))
        if (key->gameObject().name() == lockName) return {};
    return "no key named '" + engine::ShownValue::Of(lockName) + "' in the level; this lock never opens";
}

void LockObj::OnTriggerEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other)) return;
    // Needs no null check: IsPlayerNode is true only when there is a player.
    PlayerController* player = level_services::Player();
    // The no-key text opens nothing, or a lock named like it would open for an empty-handed player.
    if (player->key != lockName || lockName == names::kNoKey) return;
    // The handler runs on after this, and the leaves are still reached through the lock's parent.
    gameObject().SetActive(false);
    // One key opens one lock; a second lock of the same name needs the key picked up again.
    player->key = names::kNoKey;
    if (engine::Transform* keyPoint = player->KeyPoint.get()) {
        for (engine::Transform* carried : keyPoint->children()) carried->gameObject().SetActive(false);
    }
    engine::Transform* parent = transform().parent();
    engine::Transform* a = parent ? parent->Find(level_names::kDoorLeafA) : nullptr;
    engine::Transform* b = parent ? parent->Find(level_names::kDoorLeafB) : nullptr;
    if (!a || !b) {
        engine::Log::Error("LockObj '", name(), "': the door leaves '", level_names::kDoorLeafA, "' and '",
                           level_names::kDoorLeafB, "' are not both beside the lock");
    }
    // The leaves turn independently, so one that is missing does not keep the other shut. The
    // angles are set, not added, and replace any earlier local rotation.
    if (a) a->SetLocalEulerAngles({0, 90, 0});
    if (b) b->SetLocalEulerAngles({0, -90, 0});
}

}  // namespace game
