/*
 * Fills the list panel anew at each opening and keeps the row objects for later ones. A click
 * closes an open list; otherwise it opens the panel, refreshes the label and calls Rebuild, which
 * parks the old rows, fills reused or new ones and sizes the panel. A chosen row comes back
 * through onDropDownItemSelect. Options added or an index set while the list is closed therefore
 * reach the rows at the next opening.
 */
#include "ui/widgets/drop_down_listener.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/widgets/get_or_add_component.h"
#include "ui/widgets/new_drop_down_item.h"

namespace ui {

using engine::Log;

void DropDownListener::Init() {
    if (initialised_) return;
    initialised_ = true;
    options_.clear();
    parked_.clear();
    shown_.clear();
    selected_ = 0;
}

void DropDownListener::AddDropDownOption(const std::string& txt) {
    options_.push_back(txt);
}

void DropDownListener::AddDropDownOver() {
    ShowSelected();
}

void DropDownListener::ShowSelected() {
    engine::Text* label = Label.get();
    if (!label) {
        Log::Error("DropDownListener on ", name(), ": Label is not set or gone");
        return;
    }
    // SetIndex stores its number unchecked, and an empty list still has index 0, so the range is
    // tested here; a bad index leaves the label's text as it was.
    if (selected_ < 0 || static_cast<size_t>(selected_) >= options_.size()) {
        Log::Error("DropDownListener on ", name(), ": selected index ", selected_, " is outside its ",
                   options_.size(), " options");
        return;
    }
    label->SetText(options_[static_cast<size_t>(selected_)]);
}

void DropDownListener::SetContent(bool on) {
    if (engine::GameObject* content = Content.get())
        content->SetActive(on);
    else
        Log::Error("DropDownListener on ", name(), ": Content is not set or gone");
}

void DropDownListener::OnPointerClick(engine::PointerEventData&) {
    engine::GameObject* content = Content.get();
    if (!content) {
        Log::Error("DropDownListener on ", name(), ": Content is not set or gone");
        return;
    }
    if (content->activeSelf()) {
        content->SetActive(false);
        return;
    }
    content->SetActive(true);
    ShowSelected();
    Rebuild();
}

void DropDownListener::Rebuild() {
    // All rows are parked before the checks below, so each opening starts with none shown and the
    // loop can reuse them.
    for (auto& row : shown_) parked_.push_back(row);
    shown_.clear();
    engine::GameObject* content = Content.get();
    engine::GameObject* item = Item.get();
    auto* group = content ? content->GetComponentInChildren<engine::VerticalLayoutGroup>(true) : nullptr;
    if (!group || !item) {
        Log::Error("DropDownListener on ", name(), ": needs Item and a vertical layout group under Content");
        return;
    }
    engine::Transform* groupNode = &group->transform();
    item->SetActive(true);
    float height = 0;
    // The rows can outlive this component, so their handler holds a Ref instead of `this`; a
    // choice made after the listener is gone does nothing.
    engine::Ref<DropDownListener> self(this);
    for (size_t i = 0; i < options_.size(); ++i) {
        if (static_cast<int>(i) == selected_) continue;
        engine::GameObject* row = nullptr;
        while (!row && !parked_.empty()) {
            row = parked_.front().get();  // rows destroyed from outside are skipped
            parked_.pop_front();
        }
        if (!row) row = engine::Instantiate(*item, groupNode, false);
        if (!row) continue;  // logged by Instantiate
        row->SetActive(true);
        row->transform().SetParent(groupNode, false);
        NewDropDownItem* cell = GetOrAddComponent<NewDropDownItem>(&row->transform(), "DropDownListener");
        // The cell gets the option's index, not the row's position: with options A, B, C and B
        // selected, the two rows report 0 and 2.
        cell->Init(options_[i], static_cast<int>(i), [self](int index) {
            if (DropDownListener* d = self.get()) d->onDropDownItemSelect(index);
        });
        shown_.emplace_back(row);
        if (auto* r = dynamic_cast<engine::RectTransform*>(&row->transform())) height += r->rect().height;
    }
    // Rows left over from a longer list would show options they no longer stand for.
    for (auto& row : parked_)
        if (engine::GameObject* g = row.get()) g->SetActive(false);
    float spacing = group->spacing();
    // Spacing lies only between rows: three rows of height 40 with spacing 5 give 130. Content
    // then adds two more spacings and the top padding, so a top padding of 8 makes it 148.
    if (shown_.size() > 1) height += spacing * static_cast<float>(shown_.size() - 1);
    using Axis = engine::RectTransform::Axis;
    if (auto* r = dynamic_cast<engine::RectTransform*>(groupNode))
        r->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    if (auto* r = dynamic_cast<engine::RectTransform*>(&content->transform()))
        r->SetSizeWithCurrentAnchors(Axis::Vertical,
                                     height + 2 * spacing + static_cast<float>(group->padding().top));
    item->SetActive(false);
}

void DropDownListener::onDropDownItemSelect(int index) {
    SetContent(false);
    selected_ = index;
    if (CallBack) {
        // The action may set another callback while it runs, so a copy is called. The label is
        // refreshed afterwards, so an index set inside the action decides the text.
        Action cb = CallBack;
        cb(index);
    }
    ShowSelected();
}

void DropDownListener::onMaskClicked() {
    SetContent(false);
}

}  // namespace ui
