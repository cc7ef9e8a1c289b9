#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

// A click bound in a template: when the button on this object is clicked, the method registered under
// `method` runs on every component of `target` that has one of that name. A missing button, target or
// method is logged; the click then does nothing.
class ClickCall : public Component {
  public:
    Ref<GameObject> target;
    std::string method;

    void Awake() override;
    // What a click does.
    void Call();
};

}  // namespace engine
