#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

// The name form: a name and a sex, stored only on submit.
class MMOUIFill : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUIFill";
    static constexpr float kPanelX = -40;

    engine::Ref<engine::CanvasGroup> mCvsBg;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::GameObject> mGobMale;
    engine::Ref<engine::GameObject> mGobFemale;
    engine::Ref<engine::InputField> mIptUsername;
    engine::Ref<engine::Button> mBtnMale;
    engine::Ref<engine::Button> mBtnFemale;
    engine::Ref<engine::Button> mBtnSubmit;
    engine::Ref<engine::Button> mBtnClose;

    void OnInit() override;
    void OnOpen() override;
    void OnClickMale();
    void OnClickFemale();
    void SetSex(int pSex);
    // The input shows only while it holds a text.
    void SetInput(const std::string& pStr);
    void OnClickSubmit();
    void OnClickClose();

    int ChosenSex() const { return mSex; }

  private:
    int mSex = 1;
};

}  // namespace rewardtasks
