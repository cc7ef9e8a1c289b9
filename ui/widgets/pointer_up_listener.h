#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// Forwards a release on its object. A release reaches the object that took the press, so the listener
// also takes presses (doing nothing with them) when nothing else on its object does.
class PointerUpListener : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    using Action = std::function<void(const engine::PointerEventData&)>;
    static PointerUpListener* SetCallBack(engine::Transform* trans, Action callBack);
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& e) override;
    Action CallBack;
};

}  // namespace ui
