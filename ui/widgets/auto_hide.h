#pragma once
#include "engine/scene/component.h"

namespace ui {

// Destroys the node (or switches it off) once HideTime seconds of real time have passed since it was
// switched on; time with the application in the background counts.
class AutoHide : public engine::Component {
  public:
    float HideTime = 5;
    bool NeedDestroy = true;

    void OnEnable() override;
    void Update() override;

  private:
    float shownAt_ = 0;
};

}  // namespace ui
