/*
 * Moves the camera from its present pose to an offset from the player over Duration seconds of
 * real time, then hands it to CameraFollow. Play records the starting pose and time, and
 * LateUpdate blends from them each frame until the time is up.
 */
#include "game/cam_anim.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/camera_follow.h"
#include "game/player_controller.h"

namespace game {

engine::Ref<CamAnim> CamAnim::Instance;

void CamAnim::Awake() {
    Instance = this;
    defaultPosTarget_ = PosTarget;
}

void CamAnim::ResetForLevel(engine::vec3 offset) {
    mPlaying = false;
    PosTarget = offset == engine::vec3(0) ? defaultPosTarget_ : offset;
}

void CamAnim::Play() {
    // A repeated call during a move is ignored, so it cannot restart the clock or the pose.
    if (mPlaying) return;
    mPlaying = true;
    mStartTime = engine::Time::realtimeSinceStartup();
    mStartPos = transform().position();
    mStartRot = transform().rotation();
}

// Runs after CameraFollow (both in LateUpdate, this one registered later on the same object).
void CamAnim::LateUpdate() {
    if (!mPlaying) return;
    PlayerController* player = PlayerController::Get();
    const engine::vec3 p = player ? player->transform().position() : engine::vec3(0);
    const float elapsed = engine::Time::realtimeSinceStartup() - mStartTime;
    const float t = Duration > 0 ? engine::math::Clamp01(elapsed / Duration) : 1.0f;
    // Both ends are taken relative to the player's present position, so the move ends at the right
    // offset even if the player walks: with p = (2, 0, 0) and PosTarget (0, 14, -9) it ends at (2,
    // 14, -9).
    const engine::vec3 from = mStartPos - p;
    transform().SetPosition(from + (PosTarget - from) * t + p);
    // The move also turns the camera from the wide pose's steep-enough view to the playing facing.
    if (glm::length(ForwardTarget) > 1e-6f)
        transform().SetRotation(
            glm::slerp(mStartRot, engine::math::LookRotation(glm::normalize(ForwardTarget)), t));
    // By now t is 1 and the final position is written, which Follow needs because it measures its
    // offset from it.
    if (elapsed >= Duration) {
        mPlaying = false;
        if (CameraFollow* f = GetComponent<CameraFollow>())
            f->Follow();
        else
            engine::Log::Error("CamAnim '", gameObject().name(), "': no CameraFollow on its object");
    }
}

void CamAnim::OnDestroy() {
    if (Instance == this) Instance.reset();
}

}  // namespace game
