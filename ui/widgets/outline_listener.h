#pragma once
#include <any>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/pointer_event_data.h"

namespace ui {

// A button wrapper that shows an outline image while pressed and grows the node by 5 %.
class OutlineListener : public engine::Component {
  public:
    using OnClickCallBack = std::function<void(engine::Transform* trans, const std::any& param)>;
    static constexpr float kPressScale = 1.05f;

    static OutlineListener* AddCallBack(engine::Transform* trans, OnClickCallBack callBack,
                                        engine::GameObject* img, std::any param = {});
    void SetClickEvent(OnClickCallBack callBack, engine::GameObject* img, std::any param);

    void OnPointerDown(const PointerEventData& e);
    void OnPointerExit(const PointerEventData& e);
    void OnPointerEnter(const PointerEventData&) {}
    void OnPointerClick(const PointerEventData& e);

    engine::Ref<engine::GameObject> mOutlineImage;
    std::any mParam;

  private:
    void showOutline(bool on);
    OnClickCallBack callBack_;
    bool pressed_ = false;
    engine::vec3 savedScale_{1};
};

}  // namespace ui
