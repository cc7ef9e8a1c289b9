#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// Forwards a release on its object.
class PointerUpListener : public engine::Component {
  public:
    using Action = std::function<void(const PointerEventData&)>;
    static PointerUpListener* SetCallBack(engine::Transform* trans, Action callBack);
    void OnPointerUp(const PointerEventData& e);
    Action CallBack;
};

}  // namespace ui
