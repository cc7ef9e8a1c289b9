/*
 * Holds the camera at an offset from Target that is measured: Start and Follow take it from where
 * the two stand at that moment, and LateUpdate applies it. Awake also stores the pose that
 * ToMainPose falls back on.
 */
#include "game/camera_follow.h"

namespace game {

engine::Ref<CameraFollow> CameraFollow::Instance;

void CameraFollow::Awake() {
    Instance = this;
    mainPosition_ = transform().position();
    mainRotation_ = transform().rotation();
}

void CameraFollow::ToMainPose(const engine::Transform* levelPose) {
    Following = false;
    transform().SetPosition(levelPose ? levelPose->position() : mainPosition_);
    transform().SetRotation(levelPose ? levelPose->rotation() : mainRotation_);
}

void CameraFollow::Start() {
    if (!Following) return;
    if (engine::Transform* t = Target.get()) mOffset = transform().position() - t->position();
}

void CameraFollow::LateUpdate() {
    engine::Transform* t = Target.get();
    if (t && Following) transform().SetPosition(t->position() + mOffset);
}

void CameraFollow::OnDestroy() {
    if (Instance == this) Instance.reset();
}

// Put the camera in place before calling this, since its present distance from the target becomes
// the offset that is kept.
void CameraFollow::Follow() {
    Following = true;
    if (engine::Transform* t = Target.get()) mOffset = transform().position() - t->position();
}

}  // namespace game
