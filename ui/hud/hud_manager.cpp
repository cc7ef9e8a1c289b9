#include "ui/hud/hud_manager.h"

namespace ui {

engine::Ref<HudManager> HudManager::Instance;

}  // namespace ui
