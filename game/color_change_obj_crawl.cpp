/*
 * Records each crawl zone the player enters in a list shared by all zones, and passes entry and
 * exit on to the player controller.
 */
#include "game/color_change_obj_crawl.h"

#include "game/player_controller.h"
#include "game/touch_list.h"

namespace game {

std::vector<engine::Ref<ColorChangeObjCrawl>> ColorChangeObjCrawl::Atoutched;

ColorChangeObjCrawl* ColorChangeObjCrawl::Newest() {
    return TouchList<ColorChangeObjCrawl>::Newest(Atoutched);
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
    // One entry goes per exit, so a zone entered twice stays listed until its second exit.
    TouchList<ColorChangeObjCrawl>::RemoveOne(Atoutched, this);
    p->LeaveCrawl();
}

}  // namespace game
