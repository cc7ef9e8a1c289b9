#include "game/cam_anim.h"

namespace game {

engine::Ref<CamAnim> CamAnim::Instance;

}  // namespace game
