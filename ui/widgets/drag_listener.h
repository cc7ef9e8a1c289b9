/*
 * Turns the engine's drag events into calls of stored functions. Each engine override converts its
 * event with ToListenerEvent and passes it to the overload for the converted type, which hands the
 * matching action to Fire. Those overloads are public, so other code can raise the same events
 * directly.
 */
#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// Forwards drag, begin-of-drag and end-of-drag on its object; any action may be empty.
class DragListener : public engine::Component,
                     public engine::IDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
  public:
    // The UI event system's calls.
    void OnDrag(engine::PointerEventData& e) override { OnDrag(ToListenerEvent(e)); }
    void OnBeginDrag(engine::PointerEventData& e) override { OnBeginDrag(ToListenerEvent(e)); }
    void OnEndDrag(engine::PointerEventData& e) override { OnEndDrag(ToListenerEvent(e)); }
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
        // The action may register new ones on this listener while it runs, which would overwrite
        // the function being executed; the copy keeps it and its captures alive until it returns.
        Action copy = a;
        copy(e);
    }
};

}  // namespace ui
