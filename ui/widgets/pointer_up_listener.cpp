/*
 * Finds or adds the release listener on a node and keeps one callback in it, the latest
 * registered.
 */
#include "ui/widgets/pointer_up_listener.h"

#include "ui/widgets/get_or_add_component.h"

namespace ui {

PointerUpListener* PointerUpListener::SetCallBack(engine::Transform* trans, Action callBack) {
    PointerUpListener* l = GetOrAddComponent<PointerUpListener>(trans, "PointerUpListener.SetCallBack");
    if (l) l->CallBack = std::move(callBack);
    return l;
}

void PointerUpListener::OnPointerUp(engine::PointerEventData& e) {
    if (!CallBack) return;
    // The local copy stays alive if the callback assigns a new CallBack.
    Action cb = CallBack;
    cb(e);
}

}  // namespace ui
