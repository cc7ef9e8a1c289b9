/*
 * Fills the list in Start and wires up the clicks: each item's fill callback attaches a click
 * callback carrying the item's index, and a click passes that index to the list.
 */
#include "ui/widgets/new_behaviour_script.h"

#include "engine/core/log.h"
#include "ui/widgets/click_listener.h"

namespace ui {

void NewBehaviourScript::Start() {
    VerticalGridListWithDesc* list = List.get();
    if (!list) {
        engine::Log::Error("NewBehaviourScript on '", name(), "': no List");
        return;
    }
    list->SetDescNode(Desc.get());
    // The callbacks hold a Ref instead of a bare this, so a call after the component is gone does
    // nothing.
    engine::Ref<NewBehaviourScript> self(this);
    for (int i = 0; i < kItemCount; ++i)
        list->AddChildWithoutResizeContent(
            Item.get(),
            [self](engine::Transform* trans, const std::any& param) {
                if (NewBehaviourScript* s = self.get()) s->onAddChild(trans, param);
            },
            i);
    // The adds leave the content size alone, so one resize after the loop covers them all.
    list->ResizeContent();
}

void NewBehaviourScript::onAddChild(engine::Transform* trans, const std::any& param) {
    engine::Ref<NewBehaviourScript> self(this);
    ClickListener::AddCallBack(
        trans,
        [self](engine::Transform* t, const std::any& p) {
            if (NewBehaviourScript* s = self.get()) s->onChildClicked(t, p);
        },
        param, false);
}

void NewBehaviourScript::onChildClicked(engine::Transform*, const std::any& param) {
    VerticalGridListWithDesc* list = List.get();
    // The pointer form of any_cast gives null for a value that is not an int, where the other form
    // would throw.
    const int* index = std::any_cast<int>(&param);
    if (!list || !index) {
        engine::Log::Error("NewBehaviourScript on '", name(),
                           "': ", list ? "the click carries no index" : "no List");
        return;
    }
    list->SetDescIndex(*index);
}

}  // namespace ui
