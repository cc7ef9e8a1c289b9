/*
 * Moves a node along a curve. Play restarts the clock and snaps to the curve's start; DoingEffect
 * then applies the value for the current time whenever CurveNow supplies one.
 */
#include "ui/widgets/position_anim.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace ui {

void PositionAnim::Play() {
    BaseAnim::Play();
    startEffect();
}

void PositionAnim::startEffect() {
    StartTime = FixedNow();
    IsPlaying = true;
    Apply(Curve.Evaluate(0));
}

void PositionAnim::DoingEffect() {
    float v = 0;
    if (CurveNow(StartTime, DelayTime, v)) Apply(v);
}

// With a curve value of 0.5, PosScale.x 200 and Offset.x 10, x becomes 110. The position is
// computed afresh from the curve, not added to, so replaying does not accumulate.
void PositionAnim::Apply(float v) {
    if (UI) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
        if (!rect) {
            if (!warned_)
                engine::Log::Error("PositionAnim on '", name(),
                                   "': UI is set but the object has no RectTransform");
            warned_ = true;
            return;
        }
        // Starting from the current position keeps the unselected axes as they are.
        engine::vec2 p = rect->anchoredPosition();
        if (DoX) p.x = v * PosScale.x + Offset.x;
        if (DoY) p.y = v * PosScale.y + Offset.y;
        rect->SetAnchoredPosition(p);
        return;
    }
    engine::vec3 p = transform().localPosition();
    if (DoX) p.x = v * PosScale.x + Offset.x;
    if (DoY) p.y = v * PosScale.y + Offset.y;
    if (DoZ) p.z = v * PosScale.z + Offset.z;
    transform().SetLocalPosition(p);
}

}  // namespace ui
