/*
 * Fills a grid with items taken from a pool and sets the content's height to suit their number.
 * AddChild resizes after each item; AddChildWithoutResizeContent leaves that to the caller, who
 * can add a batch and call ResizeContent once.
 */
#include "ui/widgets/vertical_grid_list.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/layout_metrics.h"

namespace ui {

// Logs under the caller's name when there is no group or the group has no rectangle; callers just
// return on null.
engine::RectTransform* VerticalGridList::ContentRect(const char* caller) const {
    engine::GridLayoutGroup* group = Content.get();
    engine::RectTransform* r = group ? group->rectTransform() : nullptr;
    if (!r) engine::Log::Error(caller, " on '", name(), "': no Content");
    return r;
}

void VerticalGridList::AddChild(engine::Transform* itemTemplate, CallBack callBack, std::any param) {
    constexpr const char* kCaller = "VerticalGridList.AddChild";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    engine::RectTransform* item = items_.Take(itemTemplate, content, false, kCaller);
    if (!item) return;
    ItemPool::Run(callBack, *item, param, kCaller);
    // The item must be counted before ResizeContent, which works out the height from
    // items_.Count().
    items_.Append(*item);
    ResizeContent();
}

engine::Transform* VerticalGridList::AddChildWithoutResizeContent(engine::Transform* itemTemplate,
                                                                  CallBack callBack, std::any param) {
    constexpr const char* kCaller = "VerticalGridList.AddChildWithoutResizeContent";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return nullptr;
    engine::RectTransform* item = items_.Take(itemTemplate, content, true, kCaller);
    if (!item) return nullptr;
    ItemPool::Run(callBack, *item, param, kCaller);
    // Set before Append, so the count is still that of the earlier items: with three present, the
    // new one gets index 3, right behind them.
    item->SetSiblingIndex(items_.Count());
    items_.Append(*item);
    return item;
}

// The content keeps its height until ResizeContent runs, directly or through AddChild.
void VerticalGridList::ClearChild() {
    items_.Clear();
}

void VerticalGridList::ResizeContent() {
    constexpr const char* kCaller = "VerticalGridList.ResizeContent";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    float h = LayoutMetrics::VerticalGridHeight(*Content, items_.Count(), kCaller);
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

}  // namespace ui
