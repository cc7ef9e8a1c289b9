#include "ui/widgets/click_listener.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "ui/widgets/get_or_add_component.h"

namespace ui {

ClickListener* ClickListener::AddCallBack(engine::Transform* trans, OnClickCallBack callBack, std::any param,
                                          bool isRewardBtn) {
    ClickListener* l = GetOrAddComponent<ClickListener>(trans, "ClickListener.AddCallBack");
    if (!l) return nullptr;
    l->mOnClick = std::move(callBack);
    l->mParam = std::move(param);
    // Through SetEnable, so that an engine button switched off with the listener comes back with it.
    l->SetEnable(true);
    l->isRewardBtn = isRewardBtn;
    return l;
}

void ClickListener::SetClickEvent(OnClickCallBack callBack, std::any param) {
    mOnClick = std::move(callBack);
    mParam = std::move(param);
}

void ClickListener::SetEnable(bool isEnable) {
    if (isEnable == Enable) return;
    Enable = isEnable;
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(isEnable);
}

void ClickListener::OnPointerDown(engine::PointerEventData&) {
    // A second press while pressed would save the grown scale and leave the button grown.
    if (!Enable || !mOnClick || pressed_) return;
    pressed_ = true;
    savedScale_ = transform().localScale();
    transform().SetLocalScale(savedScale_ * kPressScale);
}

void ClickListener::OnPointerExit(engine::PointerEventData&) {
    if (!pressed_) return;
    transform().SetLocalScale(savedScale_);
    pressed_ = false;
}

void ClickListener::OnPointerClick(engine::PointerEventData&) {
    if (!Enable || !mOnClick) return;
    // Only a press this listener accepted saved a scale to restore.
    if (pressed_) transform().SetLocalScale(savedScale_);
    pressed_ = false;
    // The callback may re-register or destroy this listener: call a copy.
    OnClickCallBack cb = mOnClick;
    std::any param = mParam;
    cb(&transform(), param);
}

}  // namespace ui
