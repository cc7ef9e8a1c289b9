/*
 * Loads two switch states from the player prefs when the screen opens, and writes them back from
 * the toggle callbacks. OnOpen first sets the toggles and their faces to the stored values and
 * then binds the handlers, so loading is not treated as a change by the player. After that, each
 * handler stores its value and redraws the faces of the node it was given. The screen keeps no
 * copy of the settings; the prefs are the single source.
 */
#include "ui/screens/setting_ui.h"

#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/toggle.h"
#include "game/music_manager.h"
#include "game/prefs_keys.h"
#include "game/screen_names.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/screen_nodes.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/toggle_listener.h"

namespace ui {

using engine::Log;

namespace {
constexpr const char* kScreen = "SettingUI";

// Sets the toggle without raising its change event, so the caller must also update the faces, as
// OnOpen does through showFaces. A null node and a node without a toggle end in the same logged
// error.
void SetToggle(engine::Transform* node, bool on) {
    engine::Toggle* t = node ? node->gameObject().GetComponent<engine::Toggle>() : nullptr;
    if (!t) {
        Log::Error("SettingUI: a switch has no toggle");
        return;
    }
    t->SetIsOnWithoutNotify(on);
}
}  // namespace

void SettingUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    // A key that was never stored reads as 1, so both switches start on. A stored value other than
    // 1 reads as off.
    const bool sound = engine::PlayerPrefs::GetInt(game::prefs::kSoundOn, 1) == 1;
    const bool vibration = engine::PlayerPrefs::GetInt(game::prefs::kActiveVibar, 1) == 1;
    SetToggle(SoundToggle.get(), sound);
    SetToggle(VibarToggle.get(), vibration);
    showFaces(SoundToggle.get(), sound);
    showFaces(VibarToggle.get(), vibration);

    // The callbacks hold a Ref instead of a bare this and test it on every call, so an event that
    // arrives after the screen is gone does nothing.
    engine::Ref<SettingUI> self(this);
    ToggleListener::SetToggleCallBack(SoundToggle.get(),
                                      [self](engine::Transform* t, const std::any& p, bool v) {
                                          if (SettingUI* s = self.get())
                                              s->onSoundToggleValueChanged(t, p, v);
                                      });
    ToggleListener::SetToggleCallBack(VibarToggle.get(),
                                      [self](engine::Transform* t, const std::any& p, bool v) {
                                          if (SettingUI* s = self.get())
                                              s->onVibarToggleValueChanged(t, p, v);
                                      });
    ClickListener::AddCallBack(CloseBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (SettingUI* s = self.get()) s->onCloseBtnClicked(t, p);
    });
    ClickListener::AddCallBack(PrivacyBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (SettingUI* s = self.get()) s->onPrivacyBtnClicked(t, p);
    });
}

// Needs both faces before it changes either one. If one is missing, the switch is left as it was
// and the error names its node.
void SettingUI::showFaces(engine::Transform* toggle, bool on) {
    if (!toggle) {
        Log::Error("SettingUI: a switch node is missing");
        return;
    }
    engine::Transform* onFace = toggle->Find(kOnFace);
    engine::Transform* offFace = toggle->Find(kOffFace);
    if (!onFace || !offFace) {
        Log::Error("SettingUI: the switch ", toggle->gameObject().name(), " lacks its on or off face");
        return;
    }
    onFace->gameObject().SetActive(on);
    offFace->gameObject().SetActive(!on);
}

void SettingUI::onSoundToggleValueChanged(engine::Transform* trans, const std::any&, bool v) {
    // A change that cannot be saved holds for this run; the store keeps the loss for the player's tip.
    static_cast<void>(engine::PlayerPrefs::SetInt(game::prefs::kSoundOn, v ? 1 : 0));
    // The sound service read its switch when it was made; it follows the change at once.
    game::MusicManager::Instance().ActiveSound(v);
    showFaces(trans, v);
}

// The vibration setting is stored and drawn, but unlike the sound handler this one notifies no
// running service.
void SettingUI::onVibarToggleValueChanged(engine::Transform* trans, const std::any&, bool v) {
    static_cast<void>(engine::PlayerPrefs::SetInt(game::prefs::kActiveVibar, v ? 1 : 0));
    showFaces(trans, v);
}

void SettingUI::onCloseBtnClicked(engine::Transform*, const std::any&) {
    UIManager::Instance().Close(game::screens::kSettingUI, {});
}

void SettingUI::onPrivacyBtnClicked(engine::Transform*, const std::any&) {
    if (auto* sdk = nodes::Sdk(kScreen)) sdk->OpenPolicyPop();
}

}  // namespace ui
