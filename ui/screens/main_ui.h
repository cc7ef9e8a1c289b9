#pragma once
#include "ui/screens/ui_base.h"

namespace ui {

// The main screen over a freshly loaded level. Not built yet: the screens issue fills it in.
class MainUI : public UIBase {
  public:
    void CloseMain() {}
};

}  // namespace ui
