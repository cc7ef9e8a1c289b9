#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// Forwards drag, begin-of-drag and end-of-drag on its object; any action may be empty.
class DragListener : public engine::Component {
  public:
    using Action = std::function<void(const PointerEventData&)>;

    static DragListener* AddCallBack(engine::Transform* trans, Action onDrag, Action onBeginDrag,
                                     Action onEndDrag);

    void OnDrag(const PointerEventData& e) { Fire(OnDragCallBack, e); }
    void OnBeginDrag(const PointerEventData& e) { Fire(OnBeginDragCallBack, e); }
    void OnEndDrag(const PointerEventData& e) { Fire(OnEndDragCallBack, e); }

    Action OnDragCallBack;
    Action OnBeginDragCallBack;
    Action OnEndDragCallBack;

  private:
    static void Fire(const Action& a, const PointerEventData& e) {
        if (!a) return;
        Action copy = a;
        copy(e);
    }
};

}  // namespace ui
