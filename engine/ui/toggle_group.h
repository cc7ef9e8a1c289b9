#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class Toggle;

// At most one of its toggles is on. With allowSwitchOff, the on toggle can be switched off and all
// may be off; without it, a click on the on toggle leaves it on.
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    // Switches every other toggle off, each reporting its change.
    void NotifyToggleOn(Toggle& t, bool notify = true);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;
    Toggle* ActiveToggle() const;

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
