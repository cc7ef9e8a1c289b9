#pragma once
#include "engine/scene/component.h"

namespace engine {

// Base of the controls: reacts only while interactable and no canvas group above forbids it.
class Selectable : public Component {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool IsInteractable() const;

    bool interactable_ = true;
};

}  // namespace engine
