#include "game/scene_prop_item.h"

namespace game {

std::vector<engine::Ref<ScenePropItem>> ScenePropItem::AllWeaponPoints;

}  // namespace game
