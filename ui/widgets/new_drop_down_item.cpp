/*
 * Keeps a row's text, index and callback from Init, and hands the index to the callback on a
 * click.
 */
#include "ui/widgets/new_drop_down_item.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace ui {

void NewDropDownItem::Init(const std::string& txt, int index, Action onSelect) {
    txt_ = txt;
    index_ = index;
    onSelect_ = std::move(onSelect);
    if (auto* text = gameObject().GetComponentInChildren<engine::Text>(true))
        text->SetText(txt);
    else
        engine::Log::Error("NewDropDownItem on ", name(), ": the row has no text control");
}

void NewDropDownItem::OnPointerClick(engine::PointerEventData&) {
    if (!onSelect_) return;
    // Running a copy keeps the function alive even if the callback calls Init on this row.
    Action cb = onSelect_;
    cb(index_);
}

}  // namespace ui
