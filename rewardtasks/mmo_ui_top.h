#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

// The module's top bar: the diamond count and the more-games button.
class MMOUITop : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUITop";
    // Room in the diamond box beside its text: the icon and the margins.
    static constexpr float kDiamondBoxExtra = 80;

    std::function<void()> DelOpenMoreGames;
    engine::Ref<engine::Button> mBtnMoreGames;
    engine::Ref<engine::RectTransform> mRectDiamond;
    engine::Ref<engine::Text> mTxtDiomand;

    void OnInit() override;
    void OnClickMoreGames();
    // Also while the bar is closed.
    void RefreshDiomand();
};

}  // namespace rewardtasks
