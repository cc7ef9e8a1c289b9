#include "ui/screens/game_ui.h"

namespace ui {

engine::Ref<GameUI> GameUI::Instance;

}  // namespace ui
