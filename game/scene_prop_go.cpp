/*
 * Passes the player's touch up to the enclosing ScenePropItem, which does the pickup; other
 * objects are ignored.
 */
#include "game/scene_prop_go.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/level_services.h"
#include "game/scene_prop_item.h"

namespace game {

void ScenePropGO::OnTriggerEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other)) return;
    engine::GameObject* parent = gameObject().parentObject();
    // The search starts at the parent, so a trigger without one ends in the error below.
    ScenePropItem* point = parent ? parent->GetComponentInParent<ScenePropItem>(true) : nullptr;
    if (!point) {
        engine::Log::Error("ScenePropGO '", name(), "' is not inside a weapon point");
        return;
    }
    point->OnTrigger();
}

}  // namespace game
