#pragma once

namespace ui {

// Puts the screens' and widgets' mutable statics back to their state at process start: the screen
// manager, the screens' and HUD's instance refs, the running widget animations, the shared tip.
void ResetStatics();

}  // namespace ui
