/*
 * Connects the engine toggle on a node to one registered callback. Both registration and Awake
 * call subscribe, whichever comes first, and toggleListenerId_ keeps the second call from
 * subscribing twice. Registering again replaces the callback and param but keeps the subscription.
 */
#include "ui/widgets/toggle_listener.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/toggle.h"
#include "ui/widgets/get_or_add_component.h"

namespace ui {

ToggleListener* ToggleListener::SetToggleCallBack(engine::Transform* trans, OnToggleCallBack callBack,
                                                  std::any param) {
    ToggleListener* l = GetOrAddComponent<ToggleListener>(trans, "ToggleListener.SetToggleCallBack");
    if (!l) return nullptr;
    l->callBack_ = std::move(callBack);
    l->param_ = std::move(param);
    // A listener added to a switched-off object has not woken yet; it listens from registration on.
    l->subscribe();
    return l;
}

void ToggleListener::Awake() {
    subscribe();
}

void ToggleListener::subscribe() {
    if (toggleListenerId_ != 0) return;
    engine::Toggle* toggle = gameObject().GetComponent<engine::Toggle>();
    // With no toggle the id stays 0, so a later registration tries again.
    if (!toggle) return;
    toggle_ = toggle;
    // The lambda holds a Ref instead of a bare this, and looks the listener up at each change, so
    // an event after the listener is gone does nothing.
    engine::Ref<ToggleListener> self(this);
    toggleListenerId_ = toggle->onValueChanged.AddListener([self](bool v) {
        if (ToggleListener* l = self.get()) l->OnToggleValueChanged(v);
    });
}

void ToggleListener::OnDestroy() {
    // toggle_ is empty when subscribe never found a toggle, and then there is nothing to remove.
    if (engine::Toggle* toggle = toggle_.get()) toggle->onValueChanged.RemoveListener(toggleListenerId_);
}

void ToggleListener::OnToggleValueChanged(bool value) {
    if (!callBack_) return;
    // The copy keeps the running function alive if it registers a replacement.
    OnToggleCallBack cb = callBack_;
    cb(&transform(), param_, value);
}

void ToggleListener::CallBack(bool v) {
    if (!callBack_) {
        engine::Log::Error("ToggleListener.CallBack on ", name(), ": no callback registered");
        return;
    }
    OnToggleCallBack cb = callBack_;
    cb(&transform(), param_, v);
}

}  // namespace ui
