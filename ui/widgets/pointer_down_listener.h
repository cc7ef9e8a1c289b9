#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// Forwards a press on its object.
class PointerDownListener : public engine::Component, public engine::IPointerDownHandler {
  public:
    // The UI event system's calls.
    void OnPointerDown(engine::PointerEventData& e) override { OnPointerDown(ToListenerEvent(e)); }
    using Action = std::function<void(const PointerEventData&)>;
    static PointerDownListener* SetCallBack(engine::Transform* trans, Action callBack);
    void OnPointerDown(const PointerEventData& e);
    Action CallBack;
};

}  // namespace ui
