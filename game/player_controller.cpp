#include "game/player_controller.h"

namespace game {

engine::Ref<PlayerController> PlayerController::Instance;

}  // namespace game
