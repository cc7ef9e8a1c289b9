#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace rewardtasks {

// Keeps a part of a guide step (its hole, outline, tap area or hint) over the control that the step
// points at, wherever that control's screen lays it out: the logical height, a notch inset and the
// screens' slides all move the control, so the part follows it on every frame while it is on. The
// part's centre is the control's centre plus `mOffset`, in the canvas's units; its size stays its own.
class MMOGuideFocus : public engine::Component {
  public:
    static constexpr const char* kClassName = "MMOGuideFocus";

    engine::Ref<engine::RectTransform> mRctTarget;  // the control, on another module screen
    engine::vec2 mOffset{0};

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    // Moves the part over its control now.
    void Follow();
};

}  // namespace rewardtasks
