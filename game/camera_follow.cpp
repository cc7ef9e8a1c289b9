#include "game/camera_follow.h"

namespace game {

engine::Ref<CameraFollow> CameraFollow::Instance;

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

void CameraFollow::Follow() {
    Following = true;
    if (engine::Transform* t = Target.get()) mOffset = transform().position() - t->position();
}

}  // namespace game
