#pragma once
#include <any>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace ui {

// Calls back every TimeFrame seconds of game time; a long frame gives one call with a multiple of
// TimeFrame. The first frame after switching on already calls back.
class UpdateComponent : public engine::Component {
  public:
    using UpdateCallBack =
        std::function<void(engine::Transform* trans, const std::any& param, float elapsed)>;

    UpdateCallBack CallBack;
    std::any Param;
    float TimeFrame = 0.5f;

    void OnEnable() override { accumulator_ = TimeFrame; }
    void Update() override;
    float accumulator() const { return accumulator_; }

  private:
    float accumulator_ = 0;
};

}  // namespace ui
