#include "game/camera_follow.h"

namespace game {

engine::Ref<CameraFollow> CameraFollow::Instance;

}  // namespace game
