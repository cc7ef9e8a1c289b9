/*
 * Tests each frame whether the player is inside the cone and, if so, alarms the living guards,
 * while showFound passes only changes of state to the view fan.
 */
#include "game/spy_cam.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/base_enemy.h"
#include "game/eye_area.h"
#include "game/gameplay_services.h"
#include "game/player_controller.h"

namespace game {

void SpyCam::Update() {
    if (!services::IsGameStart()) return;
    PlayerController* player = PlayerController::Get();
    if (!player || player->IsUndetectable()) return showFound(false);
    engine::Transform* apex = ForwardSimbal.get();
    if (!apex) return;
    const engine::vec3 p = player->transform().position();
    const engine::vec3 dir = engine::math::Normalize(p - apex->position());
    // Half the width is compared as a cosine: 30 degrees gives cos 15, about 0.966, and a larger
    // dot product means a smaller angle, so inside.
    const float cosHalf = std::cos(AreaAngle * 0.5f / 180.0f * engine::kPi);
    if (glm::dot(dir, apex->forward()) <= cosHalf) return showFound(false);
    showFound(true);
    for (const engine::Ref<BaseEnemy>& e : BaseEnemy::Snapshot())
        if (BaseEnemy* g = e.get()) g->OnCamCatchPlayer(p);
}

void SpyCam::showFound(bool found) {
    if (found == found_) return;
    found_ = found;
    if (EyeArea* fan = GetComponentInChildren<EyeArea>(true))
        found ? fan->OnFindPlayer() : fan->OnLosePlayer();
}

}  // namespace game
