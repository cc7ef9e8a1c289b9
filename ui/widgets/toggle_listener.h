#pragma once
#include <any>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/toggle.h"

namespace engine {
class Toggle;
}

namespace ui {

// Forwards the toggle's value changes on its object to the one registered callback.
class ToggleListener : public engine::Component {
  public:
    using OnToggleCallBack = std::function<void(engine::Transform* trans, const std::any& param, bool value)>;

    // A null callback is allowed: the toggle then reports nothing.
    static ToggleListener* SetToggleCallBack(engine::Transform* trans, OnToggleCallBack callBack,
                                             std::any param = {});
    // Listens to the engine toggle on its object, when there is one.
    void Awake() override;
    void OnDestroy() override;
    // The toggle's change event.
    void OnToggleValueChanged(bool value);
    // Calls the callback directly; one must be registered.
    void CallBack(bool v);
    const std::any& GetParam() const { return param_; }

  private:
    void subscribe();

    engine::Ref<engine::Toggle> toggle_;
    int toggleListenerId_ = 0;  // the subscription to the engine toggle on this object (0: none yet)
    OnToggleCallBack callBack_;
    std::any param_;
};

}  // namespace ui
