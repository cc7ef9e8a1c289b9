/*
 * Finds or adds the listener on a node and stores its single callback; registering again replaces
 * the earlier one.
 */
#include "ui/widgets/pointer_down_listener.h"

#include "ui/widgets/get_or_add_component.h"

namespace ui {

PointerDownListener* PointerDownListener::SetCallBack(engine::Transform* trans, Action callBack) {
    PointerDownListener* l = GetOrAddComponent<PointerDownListener>(trans, "PointerDownListener.SetCallBack");
    if (l) l->CallBack = std::move(callBack);
    return l;
}

void PointerDownListener::OnPointerDown(engine::PointerEventData& e) {
    if (!CallBack) return;
    // Calling a copy lets the callback replace CallBack while it runs.
    Action cb = CallBack;
    cb(e);
}

}  // namespace ui
