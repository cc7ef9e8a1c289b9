/*
 * Binds a callback to a node's slider and reports the slider's value on pointer release.
 * Registration goes through Init, which fills slider_; SetValue and OnPointerUp both depend on
 * that reference and log an error when it is empty.
 */
#include "ui/widgets/slider_listener.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/get_or_add_component.h"

namespace ui {

// The listener is returned even when it was registered before, in which case the new callback and
// param are dropped.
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
    engine::Slider* s = GetOrAddComponent<engine::Slider>(&transform(), "SliderListener.Init");
    slider_ = s;
    // The value is reported at release; changes while dragging are deliberately ignored.
    if (s) s->onValueChanged.AddListener([](float) {});
}

// Needs Init to have run first. The registered callback is not called from here; OnPointerUp is
// its only caller.
void SliderListener::SetValue(float v) {
    engine::Slider* s = slider_.get();
    if (!s) {
        engine::Log::Error("SliderListener.SetValue on ", name(),
                           ": no slider (not registered yet, or gone)");
        return;
    }
    s->SetValue(v);
}

void SliderListener::OnPointerUp(engine::PointerEventData&) {
    // Without a callback a release ends here silently, before the slider is looked at.
    if (!CallBack) return;
    engine::Slider* s = slider_.get();
    if (!s) {
        engine::Log::Error("SliderListener on ", name(), ": its slider is gone");
        return;
    }
    ValueChangeCallBack cb = CallBack;
    cb(&transform(), Param, s->value());
}

}  // namespace ui
