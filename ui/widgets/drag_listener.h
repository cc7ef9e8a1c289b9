#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// Forwards drag, begin-of-drag and end-of-drag on its object; any action may be empty.
class DragListener : public engine::Component,
                     public engine::IDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
  public:
    using Action = std::function<void(const engine::PointerEventData&)>;

    static DragListener* AddCallBack(engine::Transform* trans, Action onDrag, Action onBeginDrag,
                                     Action onEndDrag);

    void OnDrag(engine::PointerEventData& e) override { Fire(OnDragCallBack, e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Fire(OnBeginDragCallBack, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Fire(OnEndDragCallBack, e); }

    Action OnDragCallBack;
    Action OnBeginDragCallBack;
    Action OnEndDragCallBack;

  private:
    static void Fire(const Action& a, const engine::PointerEventData& e) {
        if (!a) return;
        Action copy = a;
        copy(e);
    }
};

}  // namespace ui
