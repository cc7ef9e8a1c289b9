#include "game/key_obj.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/level_services.h"
#include "game/player_controller.h"

namespace game {

void KeyObj::OnTriggerEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other)) return;
    PlayerController* player = level_services::Player();
    gameObject().SetActive(false);
    // A second key replaces the first as the one carried; both carried models stay shown.
    player->key = name();
    engine::Transform* keyPoint = player->KeyPoint.get();
    engine::Transform* model = keyPoint ? keyPoint->Find(name()) : nullptr;
    if (model)
        model->gameObject().SetActive(true);
    else
        engine::Log::Error("KeyObj '", name(), "': the player has no carried key model of that name");
}

}  // namespace game
