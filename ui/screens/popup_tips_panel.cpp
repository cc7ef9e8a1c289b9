#include "ui/screens/popup_tips_panel.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace ui {

using engine::Log;

namespace {
constexpr const char* kDestroyMethod = "DestroyTips";
}

void PopupTipsPanel::PopupTips(const std::string& txt) {
    Log::Debug("PopupTips: ", txt);
    PopupTips(txt, engine::Color(1));
}

void PopupTipsPanel::PopupTips(const std::string& txt, const engine::Color& color) {
    if (!shared_) {
        const engine::Template* t = engine::Resources::Load(kTemplatePath);
        if (!t) {
            Log::Error("PopupTips: no tip template '", kTemplatePath, "'");
            return;
        }
        engine::GameObject* go = engine::Instantiate(*t);
        if (!go) return;  // logged by Instantiate
        auto* panel = go->GetComponent<PopupTipsPanel>();
        if (!panel) {
            Log::Error("PopupTips: the template '", kTemplatePath, "' has no PopupTipsPanel");
            engine::Destroy(go);
            return;
        }
        shared_ = panel;
    }
    shared_->SetText(txt, color);
}

void PopupTipsPanel::SetText(const std::string& /*txt*/, const engine::Color& color) {
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(kShowState);
        if (IsInvoking(kDestroyMethod)) CancelInvoke(kDestroyMethod);
        Invoke(kDestroyMethod, kShowSeconds);
    }
    if (engine::Text* text = tipsText.get())
        text->SetColor(color);
    else
        Log::Error("PopupTipsPanel on ", name(), ": tipsText is not set or gone");
}

void PopupTipsPanel::DestroyTips() {
    if (shared_ == this) shared_.reset();
    Log::Debug("PopupTipsPanel: tip closed");
    engine::Destroy(&gameObject());
}

void PopupTipsPanel::OpenAnimator() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(kOpenState);
}

void PopupTipsPanel::OnDestroy() {
    // A panel destroyed from outside (a scene load) must not be shown again.
    if (shared_ == this) shared_.reset();
}

}  // namespace ui
