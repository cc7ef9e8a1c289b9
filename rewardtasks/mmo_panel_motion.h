#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace rewardtasks {

// The module screens' shared motion: the whole screen fades while its panel slides along y.
class MMOPanelMotion {
  public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kHiddenY = -160;

    // Fader at 0 and the panel at `from`; then fade to 1 and slide y to 0 together.
    static void Show(engine::CanvasGroup* fader, engine::RectTransform* panel, engine::vec2 from);
    // Fade to 0 and slide y to kHiddenY together; `done` runs when the slide ends. Without a panel
    // `done` runs at once. Missing parts are logged by the caller's template check, not here.
    static void Hide(engine::CanvasGroup* fader, engine::RectTransform* panel, std::function<void()> done);
};

}  // namespace rewardtasks
