/*
 * Keeps a shared list of the walls in contact with the player and tells the player controller of
 * each start and end of contact; other objects are ignored.
 */
#include "game/color_change_obj.h"

#include "game/player_controller.h"
#include "game/touch_list.h"

namespace game {

std::vector<engine::Ref<ColorChangeObj>> ColorChangeObj::Atoutched;

ColorChangeObj* ColorChangeObj::Newest() {
    return TouchList<ColorChangeObj>::Newest(Atoutched);
}

void ColorChangeObj::OnCollisionEnter(engine::GameObject& other) {
    PlayerController* p = PlayerController::Get();
    if (!p || &other != &p->gameObject()) return;
    Atoutched.push_back(engine::Ref<ColorChangeObj>(this));
    p->ToChangeColor(*this);
}

void ColorChangeObj::OnCollisionExit(engine::GameObject& other) {
    PlayerController* p = PlayerController::Get();
    if (!p || &other != &p->gameObject()) return;
    // Removed before the call below, so Newest() no longer counts this contact while
    // LeaveChangeColor runs.
    TouchList<ColorChangeObj>::RemoveOne(Atoutched, this);
    p->LeaveChangeColor();
}

}  // namespace game
