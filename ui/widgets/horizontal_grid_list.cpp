/*
 * Keeps a grid's content wide enough for its items and spreads the creation of new ones over
 * several resizes. A direct add takes its item at once, while a queued add is only stored. Both
 * end in ResizeContent, which sets the width first and then lets RunPending work through the
 * queue, so a direct add also moves queued ones forward.
 */
#include "ui/widgets/horizontal_grid_list.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/layout_metrics.h"

namespace ui {

engine::RectTransform* HorizontalGridList::ContentRect(const char* caller) const {
    engine::GridLayoutGroup* group = Content.get();
    engine::RectTransform* r = group ? group->rectTransform() : nullptr;
    if (!r) engine::Log::Error(caller, " on '", name(), "': no Content");
    return r;
}

void HorizontalGridList::addChild(engine::Transform* itemTemplate, CallBack callBack, std::any param) {
    constexpr const char* kCaller = "HorizontalGridList.addChild";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    engine::RectTransform* item = items_.Take(itemTemplate, content, false, kCaller);
    if (!item) return;
    ItemPool::Run(callBack, *item, param, kCaller);
    items_.Append(*item);
    ResizeContent();
}

void HorizontalGridList::AddChildWithoutResizeContent(engine::Transform* itemTemplate, CallBack callBack,
                                                      std::any param) {
    pending_.push_back({itemTemplate, std::move(callBack), std::move(param)});
}

void HorizontalGridList::ClearChild() {
    items_.Clear();
}

void HorizontalGridList::ResizeContent() {
    constexpr const char* kCaller = "HorizontalGridList.ResizeContent";
    engine::RectTransform* content = ContentRect(kCaller);
    // Without Content the queue is left untouched and waits for a later resize.
    if (!content) return;
    const engine::GridLayoutGroup& g = *Content;
    // Items added at once count beside the queued ones: Content must hold everything it will show.
    int count = items_.Count() + static_cast<int>(pending_.size());
    // The row count follows from Content's current height, so that height must be set before the
    // resize for the columns to come out right.
    int rows = LayoutMetrics::CellsThatFit(content->size().y, g.spacing.y, g.cellSize.y, kCaller);
    int cols = LayoutMetrics::Lines(count, rows);
    float w = LayoutMetrics::RunLength(g.cellSize.x * static_cast<float>(cols), cols, g.spacing.x) +
              static_cast<float>(g.padding().horizontal());
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    RunPending();
}

void HorizontalGridList::RunPending() {
    constexpr const char* kCaller = "HorizontalGridList.ResizeContent";
    engine::Ref<HorizontalGridList> self(this);
    while (!pending_.empty()) {
        // A callback may have destroyed this list.
        if (!self || gameObject().destroyed()) return;
        engine::RectTransform* content = ContentRect(kCaller);
        if (!content) return;
        // The record leaves the queue before its callback runs, so a callback that resizes again
        // can't place the same record twice.
        ItemPair record = std::move(pending_.front());
        pending_.pop_front();
        engine::RectTransform* item = items_.Take(record.itemTemplate.get(), content, true, kCaller);
        if (!item) continue;
        // Read before the callback, which may add another item and so change what the pool
        // reports.
        bool cloned = items_.lastCloned();
        item->SetSiblingIndex(items_.Count());
        ItemPool::Run(record.callBack, *item, record.param, kCaller);
        if (!self) return;
        items_.Append(*item);
        // One clone ends the pass: with five queued and two items in the pool, this resize places
        // three and leaves two for later ones.
        if (cloned) return;
    }
}

}  // namespace ui
