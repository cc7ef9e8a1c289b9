/*
 * Lists the switch with the running level at start, then reacts to the player's first entry by
 * opening the door, recolouring itself, removing its arrow and playing the position animation.
 */
#include "game/door_switch_group.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"
#include "game/level_controller.h"
#include "game/level_services.h"

namespace game {

void DoorSwitchGroup::Start() {
    if (LevelController* level = LevelController::Instance.get())
        level->DoorSwitchs.emplace_back(this);
    else
        engine::Log::Error("DoorSwitchGroup '", name(), "': no running level to list it in");
}

void DoorSwitchGroup::OnTriggerEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other) || mOpened) return;
    // Set before the rest, so later entries do nothing. With no Door the switch still counts as
    // used, and the steps below still run.
    mOpened = true;
    if (engine::Animator* door = Door.get())
        door->SetInteger(names::kActionParam, 1);
    else
        engine::Log::Error("DoorSwitchGroup '", name(), "': no Door animator; the door stays shut");
    if (auto* r = GetComponent<engine::MeshRenderer>()) {
        if (engine::Material* m = r->material()) m->SetColor(names::kColorProp, OpenTex);
    }
    services::GameUIRemoveArrow(gameObject());
    level_services::PlayPositionAnim(gameObject());
}

}  // namespace game
