/*
 * Changes the local scale evenly from its value at the LerpTo call to the given one, over real
 * time.
 */
#include "ui/widgets/lerp_scale_to.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace ui {

void LerpScaleTo::LerpTo(engine::vec3 point, float duration) {
    if (duration <= 0) return;
    From = transform().localScale();
    To = point;
    StartTime = engine::Time::realtimeSinceStartup();
    Duration = duration;
    IsPlaying = true;
}

void LerpScaleTo::Update() {
    if (!IsPlaying) return;
    // With 0.5 of 2 seconds gone k is 0.25, so a scale going from 1 to 3 stands at 1.5.
    float k = (engine::Time::realtimeSinceStartup() - StartTime) / Duration;
    if (k >= 1) {
        transform().SetLocalScale(To);
        IsPlaying = false;
        return;
    }
    transform().SetLocalScale(From + (To - From) * k);
}

}  // namespace ui
