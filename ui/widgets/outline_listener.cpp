/*
 * Registers a click callback on a node and gives the node a pressed look: outline on and scale
 * enlarged. Press saves the scale, and exit or click puts it back, with pressed_ telling both
 * whether there is anything to undo.
 */
#include "ui/widgets/outline_listener.h"

#include "ui/widgets/get_or_add_component.h"

namespace ui {

OutlineListener* OutlineListener::AddCallBack(engine::Transform* trans, OnClickCallBack callBack,
                                              engine::GameObject* img, std::any param) {
    OutlineListener* l = GetOrAddComponent<OutlineListener>(trans, "OutlineListener.AddCallBack");
    if (l) l->SetClickEvent(std::move(callBack), img, std::move(param));
    return l;
}

void OutlineListener::SetClickEvent(OnClickCallBack callBack, engine::GameObject* img, std::any param) {
    callBack_ = std::move(callBack);
    mOutlineImage = img;
    mParam = std::move(param);
}

void OutlineListener::showOutline(bool on) {
    if (engine::GameObject* img = mOutlineImage.get()) img->SetActive(on);
}

void OutlineListener::OnPointerDown(engine::PointerEventData&) {
    showOutline(true);
    // The scale is read before the node grows. Exit and click write this value back instead of
    // dividing by kPressScale, so no rounding creeps in.
    savedScale_ = transform().localScale();
    transform().SetLocalScale(savedScale_ * kPressScale);
    pressed_ = true;
}

void OutlineListener::OnPointerExit(engine::PointerEventData&) {
    if (!pressed_) return;
    showOutline(false);
    transform().SetLocalScale(savedScale_);
    pressed_ = false;
}

void OutlineListener::OnPointerClick(engine::PointerEventData&) {
    if (pressed_) {
        transform().SetLocalScale(savedScale_);
        showOutline(false);
        pressed_ = false;
    }
    if (!callBack_) return;
    // Copies are called because the callback may register a new one on this same listener, which
    // would replace callBack_ and mParam while they are in use.
    OnClickCallBack cb = callBack_;
    std::any param = mParam;
    cb(&transform(), param);
}

}  // namespace ui
