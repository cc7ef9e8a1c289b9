#pragma once
#include <any>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace ui {

// The fill of the image on its object moving to a target value at a steady rate on game time: any
// change takes ChangeTime, measured from the last reached value, and reports its end.
class ProccessBar : public engine::Component {
  public:
    using OnChangeEndCallBack = std::function<void(engine::GameObject&, const std::any&)>;

    OnChangeEndCallBack CallBack;
    std::any Param;
    float Value = 0;
    float ChangeTime = 1.0f;

    // The target is clamped to 0..1. A new target during a change starts from the current Value.
    void SetProccess(float value);
    // Everything to 0 at once; a running change keeps running.
    void RevertToZero();
    bool changing() const { return changing_; }

    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Image> image_;
    float lastReached_ = 0;
    float target_ = 0;
    float rate_ = 0;
    bool changing_ = false;
};

}  // namespace ui
