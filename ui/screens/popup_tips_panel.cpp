/*
 * Shows short tips on one shared panel, reached through static calls. A tip builds the panel from
 * its template if none is live, plays the show state, restarts the closing timer and sets the
 * colour. A language message then also swaps the key in the panel's localiser, and the panel keeps
 * the template's own key meanwhile so that the next plain tip can put it back. Closing the panel
 * releases the shared reference.
 */
#include "ui/screens/popup_tips_panel.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/lang_text.h"
#include "game/language_config.h"

namespace ui {

using engine::Log;

namespace {
// Scheduling, checking and cancelling share this one name, so a repeated tip finds the timer of
// the earlier one.
constexpr const char* kDestroyMethod = "DestroyTips";
}

void PopupTipsPanel::PopupTips(const std::string& txt) {
    Log::Debug("PopupTips: ", txt);
    PopupTips(txt, engine::Color(1));
    // A game tip shows the template's text again over a message still on screen.
    if (PopupTipsPanel* panel = shared_.get(); panel && panel->templateKey_) panel->ShowKey({});
}

void PopupTipsPanel::PopupMessage(const std::string& langKey) {
    Log::Info("PopupTips: message ", langKey);
    PopupTips(langKey, engine::Color(1));
    if (PopupTipsPanel* panel = shared_.get()) panel->ShowKey(langKey);  // else logged by PopupTips
}

void PopupTipsPanel::ShowKey(const std::string& langKey) {
    engine::Text* text = tipsText.get();
    game::LangText* localiser = text ? text->GetComponent<game::LangText>() : nullptr;
    if (!localiser) {
        Log::Error("PopupTipsPanel on ", name(), ": tipsText has no LangText to show '", langKey, "'");
        return;
    }
    // Only the first message saves the key; a second message in a row would otherwise save the
    // first one's key as the template's.
    if (!templateKey_) templateKey_ = localiser->Key;
    // Copied before the reset below, which would leave nothing to read through templateKey_.
    const std::string key = langKey.empty() ? *templateKey_ : langKey;
    if (langKey.empty()) templateKey_.reset();
    localiser->Key = key;
    // A panel already started shows the new text at once; a new one from its localiser's start.
    if (game::LanguageConfig* cfg = game::LanguageConfig::Instance()) text->SetText(cfg->GetLang(key));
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
        // The time counts from the last tip: tips at 0 s and 0.6 s close the panel at 1.6 s, not
        // at 1.0 s.
        if (IsInvoking(kDestroyMethod)) CancelInvoke(kDestroyMethod);
        Invoke(kDestroyMethod, kShowSeconds);
    }
    if (engine::Text* text = tipsText.get())
        text->SetColor(color);
    else
        Log::Error("PopupTipsPanel on ", name(), ": tipsText is not set or gone");
}

void PopupTipsPanel::DestroyTips() {
    // Released before the destruction, so a tip arriving after this call builds a new panel
    // instead of reusing this one.
    if (shared_ == this) shared_.reset();
    Log::Debug("PopupTipsPanel: tip closed");
    engine::Destroy(&gameObject());
}

void PopupTipsPanel::OpenAnimator() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(kOpenState);
}

// The comparison protects a newer panel: after DestroyTips the shared reference may already point
// to its successor.
void PopupTipsPanel::OnDestroy() {
    // A panel destroyed from outside (a scene load) must not be shown again.
    if (shared_ == this) shared_.reset();
}

}  // namespace ui
