/*
 * Ties the pressed look of a node and its click callback together in one component. The look lasts
 * from press until exit or click, while the callback depends on the click alone and runs even when
 * pressed_ is already false.
 */
#pragma once
#include <any>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// A button wrapper that shows an outline image while pressed and grows the node by 5 %.
class OutlineListener : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerClickHandler {
  public:
    using OnClickCallBack = std::function<void(engine::Transform* trans, const std::any& param)>;
    // Relative to the node's own scale: a node at 2 grows to 2.1, not to 1.05.
    static constexpr float kPressScale = 1.05f;

    static OutlineListener* AddCallBack(engine::Transform* trans, OnClickCallBack callBack,
                                        engine::GameObject* img, std::any param = {});
    void SetClickEvent(OnClickCallBack callBack, engine::GameObject* img, std::any param);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    // Coming back onto the node does not bring the pressed look back; that takes a new press.
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& e) override;

    engine::Ref<engine::GameObject> mOutlineImage;
    std::any mParam;

  private:
    void showOutline(bool on);
    OnClickCallBack callBack_;
    bool pressed_ = false;
    // Meaningful only while pressed_ is true; each press overwrites it.
    engine::vec3 savedScale_{1};
};

}  // namespace ui
