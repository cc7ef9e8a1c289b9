/*
 * Drives the node's scale from a curve. Play runs the base step before startEffect, while
 * switching on goes straight to startEffect.
 */
#include "ui/widgets/scale_anim0.h"

#include "engine/scene/transform.h"

namespace ui {

void ScaleAnim0::Play() {
    BaseAnim::Play();
    startEffect();
}

void ScaleAnim0::startEffect() {
    StartTime = FixedNow();
    IsPlaying = true;
    Apply(Curve.Evaluate(0));
}

void ScaleAnim0::DoingEffect() {
    float v = 0;
    if (CurveNow(StartTime, DelayTime, v)) Apply(v);
}

void ScaleAnim0::Apply(float v) {
    // Unselected axes keep the scale read here; selected ones are overwritten, so a curve value of
    // 0.5 with ScaleScale.x 2 gives 1.
    engine::vec3 s = transform().localScale();
    if (DoX) s.x = v * ScaleScale.x;
    if (DoY) s.y = v * ScaleScale.y;
    if (DoZ) s.z = v * ScaleScale.z;
    transform().SetLocalScale(s);
}

}  // namespace ui
