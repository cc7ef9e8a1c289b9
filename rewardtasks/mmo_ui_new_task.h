#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

// The popup that announces the next task of a chain, or the chain's end.
class MMOUINewTask : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUINewTask";

    engine::Ref<engine::CanvasGroup> mCvsBg;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::Text> mTxtHead;
    engine::Ref<engine::Text> mTxtTitle;
    engine::Ref<engine::Text> mTxtContent;
    engine::Ref<engine::Image> mImgTaskIcon;
    engine::Ref<engine::Button> mBtnOK;
    engine::Ref<engine::Button> mBtnClose;

    void OnInit() override;
    void OnOpen() override;
    void OnClickClose();
    void ConfigInfo(const std::string& pContent, int pType);
};

}  // namespace rewardtasks
