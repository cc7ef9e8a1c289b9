/*
 * Keeps a column of pooled items in order and fits Content's height to them. Adding takes an item,
 * runs the callback on it, places it after the shown ones and then records it in items_, which the
 * later measurements read. After a batch of adds without a resize, ResizeContent has to be called
 * once for the height to catch up.
 */
#include "ui/widgets/vertical_list.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/layout_metrics.h"

namespace ui {

// Null, after one logged error, both when no group is set and when the group has no rectangle;
// callers stop there, so past that check they can use Content directly.
engine::RectTransform* VerticalList::ContentRect(const char* caller) const {
    engine::VerticalLayoutGroup* group = Content.get();
    engine::RectTransform* r = group ? group->rectTransform() : nullptr;
    if (!r) engine::Log::Error(caller, " on '", name(), "': no Content");
    return r;
}

void VerticalList::AddChild(engine::Transform* itemTemplate, OnAddChildCallBack callBack, std::any param) {
    AddChildWithOutResizeContent(itemTemplate, std::move(callBack), std::move(param));
    ResizeContent();
}

void VerticalList::AddChildWithOutResizeContent(engine::Transform* itemTemplate, OnAddChildCallBack callBack,
                                                std::any param) {
    constexpr const char* kCaller = "VerticalList.AddChildWithOutResizeContent";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    engine::RectTransform* item = items_.Take(itemTemplate, content, false, kCaller);
    if (!item) return;
    ItemPool::Run(callBack, *item, param, kCaller);
    // Must come before Append: with 3 shown items Count() is 3, the index just after them, while
    // after Append it would be 4.
    item->SetSiblingIndex(items_.Count());
    items_.Append(*item);
}

void VerticalList::ClearChilds() {
    items_.Clear();
}

void VerticalList::ResizeContent() {
    engine::RectTransform* content = ContentRect("VerticalList.ResizeContent");
    if (!content) return;
    float h = LayoutMetrics::ShownRunLength(items_, 1, Content->spacing());
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void VerticalList::ResizeContentByChild() {
    engine::RectTransform* content = ContentRect("VerticalList.ResizeContentByChild");
    if (!content) return;
    float h = LayoutMetrics::ActiveChildrenRunLength(*content, 1, Content->spacing());
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void VerticalList::SetAsLastIndex() {
    engine::RectTransform* content = ContentRect("VerticalList.SetAsLastIndex");
    auto* viewport = dynamic_cast<engine::RectTransform*>(&transform());
    if (!content) return;
    if (!viewport) {
        engine::Log::Error("VerticalList.SetAsLastIndex on '", name(), "': the list's node is not a UI node");
        return;
    }
    float total = LayoutMetrics::ShownRunLength(items_, 1, Content->spacing());
    float v = viewport->size().y;
    // For items 500 high in a viewport of 300, y becomes 200. When they fit, the position is left
    // as it is and not reset to the top.
    if (v < total) content->SetAnchoredPosition({content->anchoredPosition().x, total - v});
}

}  // namespace ui
