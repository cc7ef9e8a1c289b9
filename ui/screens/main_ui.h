#pragma once
#include "ui/screens/ui_base.h"

namespace ui {

// The main screen over a freshly loaded level. Not built yet beyond the start of play: the screens
// issue fills in the rest.
class MainUI : public UIBase {
  public:
    static constexpr const char* kUiName = "MainUI";

    // Starts the level and closes this screen (the first touch of the level reaches it).
    void CloseMain();
};

}  // namespace ui
