/*
 * Keeps a toggle's on state, check graphic and group membership in step. Clicks and setters go
 * through Set(), where an active group can switch the other toggles off or refuse the change
 * before listeners are called.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::Awake() {
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = g;
    registered_ = false;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(*this);
        registered_ = true;
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get(); g && !registered_) {
        g->RegisterToggle(*this);
        registered_ = true;
        // An on toggle that gets enabled switches the others off without reports.
        if (isOn_) g->NotifyToggleOn(*this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get(); g && registered_) g->UnregisterToggle(*this);
    registered_ = false;
}

void Toggle::OnDestroy() {
    OnDisable();
}

void Toggle::Set(bool v, bool notify) {
    if (v == isOn_) return;
    // Stored before the group is asked, because AnyTogglesOn() and the nested Set(false) on the
    // other toggles read this flag.
    isOn_ = v;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Without allowSwitchOff, switching off the last on toggle finds none on, so isOn_ returns
        // to true and, differing from v, is not reported.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify && isOn_ == v) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.get()) gr->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
