#include "ui/widgets/toggle_listener.h"

#include "engine/core/log.h"
#include "ui/widgets/get_or_add_component.h"

namespace ui {

ToggleListener* ToggleListener::SetToggleCallBack(engine::Transform* trans, OnToggleCallBack callBack,
                                                  std::any param) {
    ToggleListener* l = GetOrAddComponent<ToggleListener>(trans, "ToggleListener.SetToggleCallBack");
    if (!l) return nullptr;
    l->callBack_ = std::move(callBack);
    l->param_ = std::move(param);
    if (l->subscription_ == 0) {
        if (auto* toggle = l->gameObject().GetComponent<engine::Toggle>()) {
            l->toggle_ = toggle;
            engine::Ref<ToggleListener> self(l);
            l->subscription_ = toggle->onValueChanged.AddListener([self](bool v) {
                if (ToggleListener* t = self.get()) t->OnToggleValueChanged(v);
            });
        }
    }
    return l;
}

void ToggleListener::OnToggleValueChanged(bool value) {
    if (!callBack_) return;
    OnToggleCallBack cb = callBack_;
    cb(&transform(), param_, value);
}

void ToggleListener::OnDestroy() {
    if (engine::Toggle* t = toggle_.get()) t->onValueChanged.RemoveListener(subscription_);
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
