#include "game/color_change_obj.h"

#include "game/player_controller.h"

namespace game {

std::vector<engine::Ref<ColorChangeObj>> ColorChangeObj::Atoutched;

ColorChangeObj* ColorChangeObj::Newest() {
    for (auto it = Atoutched.rbegin(); it != Atoutched.rend(); ++it)
        if (ColorChangeObj* c = it->get()) return c;
    return nullptr;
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
    for (auto it = Atoutched.begin(); it != Atoutched.end(); ++it)
        if (*it == this) {
            Atoutched.erase(it);
            break;
        }
    p->LeaveChangeColor();
}

}  // namespace game
