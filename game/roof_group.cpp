/*
 * Switches a roof off and on as the player node enters and leaves the trigger; other objects have
 * no effect.
 */
#include "game/roof_group.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/level_services.h"

namespace game {

void RoofGroup::show(engine::GameObject& other, bool shown) {
    if (!level_services::IsPlayerNode(other)) return;
    if (engine::GameObject* roof = Roof.get())
        roof->SetActive(shown);
    else
        engine::Log::Error("RoofGroup '", name(), "': no Roof to switch");
}

}  // namespace game
