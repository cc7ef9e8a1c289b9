/*
 * Registers the three drag actions on a node's single listener, adding one if needed; a later
 * registration replaces all three, so an empty argument removes the earlier action.
 */
#include "ui/widgets/drag_listener.h"

#include "ui/widgets/get_or_add_component.h"

namespace ui {

DragListener* DragListener::AddCallBack(engine::Transform* trans, Action onDrag, Action onBeginDrag,
                                        Action onEndDrag) {
    DragListener* l = GetOrAddComponent<DragListener>(trans, "DragListener.AddCallBack");
    if (!l) return nullptr;
    l->OnDragCallBack = std::move(onDrag);
    l->OnBeginDragCallBack = std::move(onBeginDrag);
    l->OnEndDragCallBack = std::move(onEndDrag);
    return l;
}

}  // namespace ui
