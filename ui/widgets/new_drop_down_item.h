#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace ui {

// One row of a DropDownListener's list: shows its option and reports its index when clicked.
class NewDropDownItem : public engine::Component, public engine::IPointerClickHandler {
  public:
    using Action = std::function<void(int)>;

    // Shows txt in the first text control of the row.
    void Init(const std::string& txt, int index, Action onSelect);
    void OnPointerClick(engine::PointerEventData& e) override;
    int index() const { return index_; }
    const std::string& text() const { return txt_; }

  private:
    std::string txt_;
    int index_ = 0;
    Action onSelect_;
};

}  // namespace ui
