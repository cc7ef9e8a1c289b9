#pragma once
#include <any>
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// The button wrapper every screen binds through: a press grows the node by 10 %, the click restores
// it and calls the one registered callback. The last registration wins.
class ClickListener : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerClickHandler {
  public:
    using OnClickCallBack = std::function<void(engine::Transform* trans, const std::any& param)>;
    static constexpr float kPressScale = 1.1f;

    static ClickListener* AddCallBack(engine::Transform* trans, OnClickCallBack callBack, std::any param = {},
                                      bool isRewardBtn = false);
    void SetClickEvent(OnClickCallBack callBack, std::any param);
    // A change also enables or disables the engine button on the same object, if any.
    void SetEnable(bool isEnable);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& e) override;

    OnClickCallBack mOnClick;
    std::any mParam;
    bool Enable = true;
    bool isRewardBtn = false;
    bool pressed() const { return pressed_; }

  private:
    bool pressed_ = false;
    engine::vec3 savedScale_{1};
};

}  // namespace ui
