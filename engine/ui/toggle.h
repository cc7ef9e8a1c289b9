#pragma once
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_event.h"

namespace engine {

// An on/off control. Setting isOn reports the change (onValueChanged) when the value changes; a click
// flips it while interactable. The check graphic shows while on. In a group, switching one on first
// switches the others off (their reports come first).
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    UiEvent<bool> onValueChanged;
    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isOn_ = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group_;

  private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowGraphic();
    bool registered_ = false;
};

}  // namespace engine
