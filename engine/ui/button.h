#pragma once
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A click target: onClick runs on a click while the button is interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
