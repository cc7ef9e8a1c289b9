/*
 * Tracks the toggles of a group and switches them through Toggle::Set(), which calls back into the
 * group to apply its rule.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& t) {
    for (auto& r : toggles_)
        if (r == &t) return;
    toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    // Entries whose toggle no longer exists are dropped on the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& t, bool notify) {
    for (Toggle* other : toggles())
        if (other != &t) other->Set(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // With switching off disallowed, Toggle::Set() would turn the last on toggle back on.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

// Returns a separate list of the live toggles, so a listener that registers or unregisters one
// does not disturb a loop over it.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

}  // namespace engine
