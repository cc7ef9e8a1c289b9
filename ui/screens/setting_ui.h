#pragma once
#include <any>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace ui {

// The settings screen: sound-effect and vibration switches, stored at once as 1 or 0, the privacy
// page and a close button.
class SettingUI : public UIBase {
  public:
    // The two faces under each switch; exactly one shows.
    static constexpr const char* kOnFace = "On";
    static constexpr const char* kOffFace = "Off";

    engine::Ref<engine::Transform> CloseBtn;
    engine::Ref<engine::Transform> PrivacyBtn;
    engine::Ref<engine::Transform> SoundToggle;
    engine::Ref<engine::Transform> VibarToggle;

    void OnOpen(const ScreenArgs& param) override;
    void onSoundToggleValueChanged(engine::Transform* trans, const std::any& param, bool v);
    void onVibarToggleValueChanged(engine::Transform* trans, const std::any& param, bool v);
    void onCloseBtnClicked(engine::Transform* trans, const std::any& param);
    void onPrivacyBtnClicked(engine::Transform* tran, const std::any& param);

  private:
    static void showFaces(engine::Transform* toggle, bool on);
};

}  // namespace ui
