#pragma once
#include <any>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// A tap area over a button: a click forwards to the covered button's ClickListener, then to its own
// callback.
class GuideClick : public engine::Component, public engine::IPointerClickHandler {
  public:
    using OnClickCallBack = std::function<void(engine::Transform* trans, const std::any& param)>;

    static GuideClick* AddCallBack(engine::Transform* trans, engine::Transform* target,
                                   OnClickCallBack callBack, std::any param = {});
    void SetClickEvent(engine::Transform* target, OnClickCallBack callBack, std::any param);
    void OnPointerClick(engine::PointerEventData& e) override;

  private:
    engine::Ref<engine::Transform> target_;
    OnClickCallBack callBack_;
    std::any param_;
};

}  // namespace ui
