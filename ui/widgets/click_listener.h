#pragma once
#include <any>
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// The button wrapper every screen binds through: a press grows the node by 10 %, the click restores
// it and calls the one registered callback. The last registration wins.
class ClickListener : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerClickHandler {
  public:
    using OnClickCallBack = std::function<void(engine::Transform* trans, const std::any& param)>;
    static constexpr float kPressScale = 1.1f;

    static ClickListener* AddCallBack(engine::Transform* trans, OnClickCallBack callBack, std::any param = {},
                                      bool isRewardBtn = false);
    void SetClickEvent(OnClickCallBack callBack, std::any param);
    // Also switches the node's engine button, once engine/ui offers one.
    void SetEnable(bool isEnable);

    void OnPointerDown(const PointerEventData& e);
    void OnPointerExit(const PointerEventData& e);
    void OnPointerEnter(const PointerEventData&) {}
    void OnPointerClick(const PointerEventData& e);
    // The UI event system's calls.
    void OnPointerDown(engine::PointerEventData& e) override { OnPointerDown(ToListenerEvent(e)); }
    void OnPointerExit(engine::PointerEventData& e) override { OnPointerExit(ToListenerEvent(e)); }
    void OnPointerClick(engine::PointerEventData& e) override { OnPointerClick(ToListenerEvent(e)); }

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
