#include "ui/widgets/slider_listener.h"

#include "ui/widgets/get_or_add_component.h"

namespace ui {

SliderListener* SliderListener::SetSliderListenerCallBack(engine::Transform* trans,
                                                          ValueChangeCallBack callBack, std::any param) {
    SliderListener* l = GetOrAddComponent<SliderListener>(trans, "SliderListener.SetSliderListenerCallBack");
    if (l) l->Init(std::move(callBack), std::move(param));
    return l;
}

void SliderListener::Init(ValueChangeCallBack callBack, std::any param) {
    if (initialised_) return;
    initialised_ = true;
    CallBack = std::move(callBack);
    Param = std::move(param);
}

void SliderListener::OnPointerUp(const PointerEventData&) {
    if (!CallBack) return;
    ValueChangeCallBack cb = CallBack;
    cb(&transform(), Param, value_);
}

}  // namespace ui
