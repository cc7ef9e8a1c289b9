/*
 * Restarts its clock on Play or switch-on, then writes the scaled curve value to the selected
 * angles and keeps the others; 0.5 with a scale of 180 gives 90 degrees.
 */
#include "ui/widgets/euler_anim.h"

#include "engine/scene/transform.h"

namespace ui {

void EulerAnim::Play() {
    BaseAnim::Play();
    startEffect();
}

void EulerAnim::startEffect() {
    StartTime = FixedNow();
    IsPlaying = true;
}

void EulerAnim::DoingEffect() {
    float v = 0;
    if (!CurveNow(StartTime, DelayTime, v)) return;
    engine::vec3 e = transform().localEulerAngles();
    if (DoX) e.x = v * EulerScale.x;
    if (DoY) e.y = v * EulerScale.y;
    if (DoZ) e.z = v * EulerScale.z;
    transform().SetLocalEulerAngles(e);
}

}  // namespace ui
