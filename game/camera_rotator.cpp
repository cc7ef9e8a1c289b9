/*
 * Blends between two sets of Euler angles, then swaps the direction and restarts the clock at each
 * end.
 */
#include "game/camera_rotator.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace game {

void CameraRotator::Start() {
    mStartTime = engine::Time::realtimeSinceStartup();
    mForward = true;
}

void CameraRotator::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    const engine::vec3 from = mForward ? FromEuler : ToEuler;
    const engine::vec3 to = mForward ? ToEuler : FromEuler;
    const float t = Duration > 0 ? engine::math::Clamp01((now - mStartTime) / Duration) : 1.0f;
    // Going from 350 to 10 degrees passes down through 180. The end pose is written before the
    // turn below.
    transform().SetEulerAngles(from + (to - from) * t);
    if (now - mStartTime >= Duration) {
        mForward = !mForward;
        mStartTime = now;
    }
}

}  // namespace game
