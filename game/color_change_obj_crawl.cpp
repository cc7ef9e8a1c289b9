#include "game/color_change_obj_crawl.h"

#include "game/player_controller.h"

namespace game {

std::vector<engine::Ref<ColorChangeObjCrawl>> ColorChangeObjCrawl::Atoutched;

ColorChangeObjCrawl* ColorChangeObjCrawl::Newest() {
    for (auto it = Atoutched.rbegin(); it != Atoutched.rend(); ++it)
        if (ColorChangeObjCrawl* c = it->get()) return c;
    return nullptr;
}

void ColorChangeObjCrawl::OnTriggerEnter(engine::GameObject& other) {
    PlayerController* p = PlayerController::Get();
    if (!p || &other != &p->gameObject()) return;
    Atoutched.push_back(engine::Ref<ColorChangeObjCrawl>(this));
    p->ToCrawl(*this);
}

void ColorChangeObjCrawl::OnTriggerExit(engine::GameObject& other) {
    PlayerController* p = PlayerController::Get();
    if (!p || &other != &p->gameObject()) return;
    for (auto it = Atoutched.begin(); it != Atoutched.end(); ++it)
        if (*it == this) {
            Atoutched.erase(it);
            break;
        }
    p->LeaveCrawl();
}

}  // namespace game
