#pragma once
#include <any>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// Reports the slider's value when the finger lifts. Unlike the other listeners it keeps its first
// registration.
class SliderListener : public engine::Component {
  public:
    using ValueChangeCallBack =
        std::function<void(engine::Transform* trans, const std::any& param, float value)>;

    static SliderListener* SetSliderListenerCallBack(engine::Transform* trans, ValueChangeCallBack callBack,
                                                     std::any param = {});
    // Works once per component; later calls are ignored.
    void Init(ValueChangeCallBack callBack, std::any param);
    void OnPointerUp(const PointerEventData& e);
    // The slider's value (kept here until engine/ui's Slider exists).
    void SetValue(float v) { value_ = v; }
    float value() const { return value_; }

  private:
    bool initialised_ = false;
    ValueChangeCallBack CallBack;
    std::any Param;
    float value_ = 0;
};

}  // namespace ui
