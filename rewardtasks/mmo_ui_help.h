#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

// How the module works, with a contact link.
class MMOUIHelp : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUIHelp";

    engine::Ref<engine::CanvasGroup> mCvsBg;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::Button> mBtnClose;
    engine::Ref<engine::Button> mBtnContact;

    void OnInit() override;
    void OnOpen() override;
    void OnClickClose();
    void OnClickContact();

    // The contact link for a product name: both parts percent-encoded into the fixed format.
    static std::string ContactLink(std::string_view productName);
};

}  // namespace rewardtasks
