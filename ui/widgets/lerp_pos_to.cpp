/*
 * Places the object by the share of Duration that has passed since LerpTo; a new call during a
 * move starts from the position reached so far.
 */
#include "ui/widgets/lerp_pos_to.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace ui {

void LerpPosTo::LerpTo(engine::vec3 point, float duration) {
    if (duration <= 0) return;
    From = transform().position();
    To = point;
    StartTime = engine::Time::realtimeSinceStartup();
    Duration = duration;
    IsPlaying = true;
}

void LerpPosTo::Update() {
    if (!IsPlaying) return;
    // LerpTo turns away 0 and less, so this does not divide by zero.
    float k = (engine::Time::realtimeSinceStartup() - StartTime) / Duration;
    if (k >= 1) {
        transform().SetPosition(To);
        IsPlaying = false;
        return;
    }
    transform().SetPosition(From + (To - From) * k);
}

}  // namespace ui
