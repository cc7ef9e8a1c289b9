#include "game/color_change_obj.h"

namespace game {

std::vector<engine::Ref<ColorChangeObj>> ColorChangeObj::Atoutched;

}  // namespace game
