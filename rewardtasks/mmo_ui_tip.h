#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

// A short tip that rises, stays a second and closes itself 1.6 s after it opened.
class MMOUITip : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUITip";
    static constexpr float kMoveTime = 0.3f;
    static constexpr float kHoldUntil = 1.3f;
    static constexpr float kLowY = -100;
    static constexpr float kHighY = 100;

    engine::Ref<engine::CanvasGroup> mCvsBg;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::Text> mTxtTip;

    void OnInit() override;
    void SetTip(const std::string& pTipStr);
    void OnOpen() override;
};

}  // namespace rewardtasks
