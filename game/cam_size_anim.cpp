/*
 * Animates an orthographic camera's size from whatever it was when the move began. Show and Hide
 * both go through begin, which records the start, and Update then follows the matching curve until
 * its duration has passed.
 */
#include "game/cam_size_anim.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace game {

void CamSizeAnim::begin(State s) {
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) {
        engine::Log::Error("CamSizeAnim '", gameObject().name(), "': no Camera");
        return;
    }
    mState = s;
    mStartTime = engine::Time::realtimeSinceStartup();
    mStartSize = cam->orthographicSize;
}

void CamSizeAnim::Show() {
    begin(State::Showing);
}
void CamSizeAnim::Hide() {
    begin(State::Hiding);
}

void CamSizeAnim::Update() {
    if (mState == State::None) return;
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float elapsed = engine::Time::realtimeSinceStartup() - mStartTime;
    if (mState == State::Showing) {
        // A curve value of 1 gives the start size and 0 gives SizeLow: from 8 to 5, a value of 0.5
        // gives 6.5.
        cam->orthographicSize = ShowCurve.Evaluate(elapsed) * (mStartSize - SizeLow) + SizeLow;
        if (elapsed >= ShowDuration) mState = State::None;
    } else {
        // Here 0 gives the start size and 1 gives SizeHigh.
        cam->orthographicSize = HideCurve.Evaluate(elapsed) * (SizeHigh - mStartSize) + mStartSize;
        if (elapsed >= HideDuration) mState = State::None;
    }
}

}  // namespace game
