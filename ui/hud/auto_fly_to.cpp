/*
 * Launches flying items from a reuse queue and takes them back when they land. AddItem wakes a
 * parked item or clones the template, aims it and hooks its end to onFlyEnd, which moves it from
 * the in-flight list back to the queue.
 */
#include "ui/hud/auto_fly_to.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "ui/hud/auto_fly_item.h"

namespace ui {

void AutoFlyTo::AddItem(engine::vec3 startPos) {
    engine::GameObject* item = nullptr;
    // A parked item destroyed in the meantime yields null and is dropped, so the loop ends with a
    // live item or an empty queue.
    while (!item && !parked_.empty()) {
        item = parked_.front().get();
        parked_.pop_front();
    }
    if (item) {
        item->SetActive(true);
    } else {
        engine::GameObject* tpl = Item.get();
        if (!tpl) {
            engine::Log::Error("AutoFlyTo on '", name(), "': Item is missing; nothing flies");
            return;
        }
        tpl->SetActive(true);
        item = engine::Instantiate(*tpl, &transform(), false);
        tpl->SetActive(false);
        if (!item) return;
    }
    auto* fly = item->GetComponent<AutoFlyItem>();
    if (!fly) {
        engine::Log::Error("AutoFlyTo on '", name(), "': item '", item->name(), "' has no AutoFlyItem");
        item->SetActive(false);
        // An unusable item is parked rather than counted as in flight, where it would never land
        // and would keep this object switched on.
        parked_.emplace_back(item);
        return;
    }
    item->transform().SetPosition(startPos);
    fly->Target = Target;
    fly->StartJump();
    engine::Ref<AutoFlyTo> self(this);
    fly->OnEnd = [self](engine::Transform& landed) {
        // The Ref is checked at landing, so an item that outlives this object does not call into
        // it.
        if (AutoFlyTo* owner = self.get()) owner->onFlyEnd(landed);
    };
    inFlight_.emplace_back(item);
}

void AutoFlyTo::onFlyEnd(engine::Transform& item) {
    engine::GameObject& go = item.gameObject();
    go.SetActive(false);
    parked_.emplace_back(&go);
    std::erase_if(inFlight_,
                  [&go](const engine::Ref<engine::GameObject>& r) { return !r.alive() || r == &go; });
    // Switching off comes before OnHitTarget, so a handler that switches this object on and adds
    // items is not undone.
    if (inFlight_.empty()) gameObject().SetActive(false);
    if (OnHitTarget) OnHitTarget();
}

}  // namespace ui
