#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// Forwards a press on its object.
class PointerDownListener : public engine::Component, public engine::IPointerDownHandler {
  public:
    using Action = std::function<void(const engine::PointerEventData&)>;
    static PointerDownListener* SetCallBack(engine::Transform* trans, Action callBack);
    void OnPointerDown(engine::PointerEventData& e) override;
    Action CallBack;
};

}  // namespace ui
