#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"

namespace ui {

// A drop-down list of its own: a click on its object opens Content with one row per option other
// than the selected one (rows are copies of Item, reused across openings); choosing a row closes the
// list, reports the option's index and shows the option in Label.
class DropDownListener : public engine::Component, public engine::IPointerClickHandler {
  public:
    using Action = std::function<void(int)>;

    Action CallBack;
    engine::Ref<engine::GameObject> Content;  // the list panel, holding a vertical layout group
    engine::Ref<engine::GameObject> Item;     // the row template
    engine::Ref<engine::Text> Label;          // the closed drop-down's text

    // Works the first time only: no options, no rows, the first option selected.
    void Init();
    void AddDropDownOption(const std::string& txt);
    // Shows the selected option in Label; call it after the last option.
    void AddDropDownOver();
    // Selects without touching Label.
    void SetIndex(int i) { selected_ = i; }
    void SetDropDownCallBack(Action callBack) { CallBack = std::move(callBack); }

    void OnPointerClick(engine::PointerEventData& e) override;
    void onDropDownItemSelect(int index);
    // For a mask behind the open list.
    void onMaskClicked();

    int selectedIndex() const { return selected_; }
    const std::vector<engine::Ref<engine::GameObject>>& shownRows() const { return shown_; }

  private:
    void ShowSelected();
    void Rebuild();
    void SetContent(bool on);

    std::vector<std::string> options_;
    int selected_ = 0;
    std::deque<engine::Ref<engine::GameObject>> parked_;
    std::vector<engine::Ref<engine::GameObject>> shown_;
    bool initialised_ = false;
};

}  // namespace ui
