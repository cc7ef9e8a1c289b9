#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// Forwards a release on its object.
class PointerUpListener : public engine::Component, public engine::IPointerUpHandler {
  public:
    // The UI event system's calls.
    void OnPointerUp(engine::PointerEventData& e) override { OnPointerUp(ToListenerEvent(e)); }
    using Action = std::function<void(const PointerEventData&)>;
    static PointerUpListener* SetCallBack(engine::Transform* trans, Action callBack);
    void OnPointerUp(const PointerEventData& e);
    Action CallBack;
};

}  // namespace ui
