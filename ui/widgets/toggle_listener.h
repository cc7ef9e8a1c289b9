#pragma once
#include <any>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/toggle.h"

namespace ui {

// Forwards the value changes of the toggle on its object to the one registered callback.
class ToggleListener : public engine::Component {
  public:
    using OnToggleCallBack = std::function<void(engine::Transform* trans, const std::any& param, bool value)>;

    // A null callback is allowed: the toggle then reports nothing.
    static ToggleListener* SetToggleCallBack(engine::Transform* trans, OnToggleCallBack callBack,
                                             std::any param = {});
    // Takes the toggle of its object and listens to its changes.
    void Awake() override;
    void OnDestroy() override;
    void OnToggleValueChanged(bool value);
    // Calls the callback directly; one must be registered.
    void CallBack(bool v);
    const std::any& GetParam() const { return param_; }

  private:
    OnToggleCallBack callBack_;
    std::any param_;
    engine::Ref<engine::Toggle> toggle_;
    int listenerId_ = 0;
};

}  // namespace ui
