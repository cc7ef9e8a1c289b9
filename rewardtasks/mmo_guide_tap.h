#pragma once
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "rewardtasks/mmo_guide_step.h"

namespace rewardtasks {

// A guide step done by a tap on its button, once the step has been switched on.
class MMOGuideTap : public MMOGuideStep {
  public:
    static constexpr const char* kClassName = "MMOGuideTap";

    engine::Ref<engine::RectTransform> mRctFocusArea;  // the focused area; only the template uses it
    engine::Ref<engine::Button> mBtnExcute;
    engine::Ref<engine::GameObject> mGobTip;

    void Awake() override;
    void OnEnable() override;
    void EnableStep();
    void OnClickExcute();

    bool Enabled() const { return mEnabled; }

  private:
    bool mEnabled = false;
};

}  // namespace rewardtasks
