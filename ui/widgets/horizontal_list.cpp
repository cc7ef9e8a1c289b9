/*
 * Adds pooled items to a row and fits the content's width to them. AddChild is the add without a
 * resize followed by ResizeContent, so a caller with many items can use the former for each and
 * resize once at the end. The width can come from the list's own shown items or from the active
 * nodes under Content.
 */
#include "ui/widgets/horizontal_list.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/layout_metrics.h"

namespace ui {

engine::RectTransform* HorizontalList::ContentRect(const char* caller) const {
    engine::HorizontalLayoutGroup* group = Content.get();
    engine::RectTransform* r = group ? group->rectTransform() : nullptr;
    if (!r) engine::Log::Error(caller, " on '", name(), "': no Content");
    return r;
}

void HorizontalList::AddChild(engine::Transform* itemTemplate, OnAddChildCallBack callBack, std::any param) {
    AddChildWithOutResizeContent(itemTemplate, std::move(callBack), std::move(param));
    ResizeContent();
}

void HorizontalList::AddChildWithOutResizeContent(engine::Transform* itemTemplate,
                                                  OnAddChildCallBack callBack, std::any param) {
    constexpr const char* kCaller = "HorizontalList.AddChildWithOutResizeContent";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    engine::RectTransform* item = items_.Take(itemTemplate, content, false, kCaller);
    if (!item) return;
    ItemPool::Run(callBack, *item, param, kCaller);
    // The count is read before Append, so it is the index just behind the shown items: with three
    // shown, the new one goes to index 3.
    item->SetSiblingIndex(items_.Count());
    items_.Append(*item);
}

// Content keeps its width here; call ResizeContent afterwards to shrink it.
void HorizontalList::ClearChilds() {
    items_.Clear();
}

void HorizontalList::ResizeContent() {
    engine::RectTransform* content = ContentRect("HorizontalList.ResizeContent");
    if (!content) return;
    // Widths of 100, 80 and 60 with spacing 10 give 260.
    float w = LayoutMetrics::ShownRunLength(items_, 0, Content->spacing());
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
}

void HorizontalList::ResizeContentByChild() {
    engine::RectTransform* content = ContentRect("HorizontalList.ResizeContentByChild");
    if (!content) return;
    float w = LayoutMetrics::ActiveChildrenRunLength(*content, 0, Content->spacing());
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
}

}  // namespace ui
