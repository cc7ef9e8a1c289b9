/*
 * Keeps a target node, a callback and its argument from setup until a click, when the target's own
 * listener runs first and the stored callback second.
 */
#include "ui/screens/guide_click.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/get_or_add_component.h"

namespace ui {

// Calling it again on the same node replaces the earlier binding, since the component is reused.
GuideClick* GuideClick::AddCallBack(engine::Transform* trans, engine::Transform* target,
                                    OnClickCallBack callBack, std::any param) {
    GuideClick* g = GetOrAddComponent<GuideClick>(trans, "GuideClick.AddCallBack");
    if (g) g->SetClickEvent(target, std::move(callBack), std::move(param));
    return g;
}

void GuideClick::SetClickEvent(engine::Transform* target, OnClickCallBack callBack, std::any param) {
    target_ = target;
    callBack_ = std::move(callBack);
    param_ = std::move(param);
}

void GuideClick::OnPointerClick(engine::PointerEventData&) {
    // Without an own callback the click is not forwarded either.
    if (!callBack_) return;
    engine::Transform* target = target_.get();
    // Looked up at click time, so a listener bound after setup is still found.
    ClickListener* listener =
        target ? target->gameObject().GetComponentInChildren<ClickListener>(true) : nullptr;
    if (listener && listener->mOnClick) {
        ClickListener::OnClickCallBack cb = listener->mOnClick;
        cb(&listener->transform(), listener->mParam);
    } else {
        engine::Log::Error("GuideClick on ", name(),
                           ": the covered node has no ClickListener with a callback");
    }
    // Copies, because the callback may call SetClickEvent and replace both members while it runs.
    OnClickCallBack own = callBack_;
    std::any param = param_;
    own(&transform(), param);
}

}  // namespace ui
