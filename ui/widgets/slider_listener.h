#pragma once
#include <any>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/slider.h"

namespace ui {

// Reports the slider's value when the finger lifts, not while it drags. Unlike the other listeners
// it keeps its first registration.
class SliderListener : public engine::Component, public engine::IPointerUpHandler {
  public:
    using ValueChangeCallBack =
        std::function<void(engine::Transform* trans, const std::any& param, float value)>;

    static SliderListener* SetSliderListenerCallBack(engine::Transform* trans, ValueChangeCallBack callBack,
                                                     std::any param = {});
    // Works once per component: stores the callback and takes the slider of its object (adding one
    // when there is none); later calls are ignored.
    void Init(ValueChangeCallBack callBack, std::any param);
    void OnPointerUp(engine::PointerEventData& e) override;
    void SetValue(float v);
    engine::Slider* slider() const { return slider_.get(); }

  private:
    bool initialised_ = false;
    ValueChangeCallBack CallBack;
    std::any Param;
    engine::Ref<engine::Slider> slider_;
};

}  // namespace ui
