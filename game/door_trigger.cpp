/*
 * Removes the arrow of the parent object when the player enters, then switches its own object off.
 */
#include "game/door_trigger.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/gameplay_services.h"
#include "game/level_services.h"

namespace game {

void DoorTrigger::OnTriggerEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other)) return;
    if (engine::GameObject* parent = gameObject().parentObject())
        services::GameUIRemoveArrow(*parent);
    else
        engine::Log::Error("DoorTrigger '", name(), "' has no parent whose arrow it could remove");
    // Runs without a parent too, so that error is logged once.
    gameObject().SetActive(false);
}

}  // namespace game
