#include "ui/screens/popup_tips_panel.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"

namespace ui {

using engine::Log;

void PopupTipsPanel::PopupTips(const std::string& txt) {
    Log::Debug("PopupTips: ", txt);
    PopupTips(txt, engine::Color(1));
}

void PopupTipsPanel::PopupTips(const std::string& txt, const engine::Color& color) {
    if (!current_) {
        const engine::Template* t = engine::Resources::Load(kTemplatePath);
        if (!t) return;
        engine::GameObject* go = engine::Instantiate(*t);
        if (!go) return;
        current_ = go->GetComponent<PopupTipsPanel>();
        if (!current_) {
            Log::Error("PopupTips: the tip template has no PopupTipsPanel");
            engine::Destroy(go);
            return;
        }
    }
    current_->SetText(txt, color);
}

void PopupTipsPanel::SetText(const std::string&, const engine::Color& color) {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(kShowState);
        if (IsInvoking(kCloseMethod)) CancelInvoke(kCloseMethod);
        Invoke(kCloseMethod, kShowTime);
    }
    if (engine::Text* t = tipsText.get())
        t->SetColor(color);
    else
        Log::Error("PopupTipsPanel: tipsText is not set");
}

void PopupTipsPanel::DestroyTips() {
    if (current_ == this) current_.reset();
    Log::Debug("PopupTips: panel closed");
    engine::Destroy(&gameObject());
}

void PopupTipsPanel::OpenAnimator() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(kOpenState);
}

void PopupTipsPanel::OnDestroy() {
    if (current_ == this) current_.reset();
}

}  // namespace ui
