/*
 * Starting a run stamps StartTime and applies the curve's first value at once; later steps come
 * through DoingEffect and rewrite just the selected channels of the graphic's current colour.
 */
#include "ui/widgets/color_anim.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

namespace ui {

void ColorAnim::Play() {
    BaseAnim::Play();
    startEffect();
}

void ColorAnim::startEffect() {
    StartTime = FixedNow();
    IsPlaying = true;
    Apply(Curve.Evaluate(0));
}

void ColorAnim::DoingEffect() {
    float v = 0;
    // While the delay lasts nothing is written, so the starting colour stays.
    if (CurveNow(StartTime, DelayTime, v)) Apply(v);
}

engine::Color ColorAnim::Mix(engine::Color c, float v) const {
    if (DoR) c.r = v;
    if (DoG) c.g = v;
    if (DoB) c.b = v;
    if (DoA) c.a = v;
    return c;
}

void ColorAnim::Apply(float v) {
    if (!graphic_) graphic_ = GetComponent<engine::Graphic>();
    engine::Graphic* g = graphic_.get();
    if (!g) {
        if (!warned_) engine::Log::Error("ColorAnim on '", name(), "': the object has no image or text");
        warned_ = true;
        return;
    }
    g->SetColor(Mix(g->color(), v));
}

}  // namespace ui
