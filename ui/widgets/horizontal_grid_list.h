#pragma once
#include <any>
#include <deque>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/grid_layout_group.h"
#include "ui/widgets/item_pool.h"

namespace ui {

// Pooled items in the cells of a grid group that is filled column by column, with `Content` as wide
// as the columns need (at its current height). Adds without a resize wait in a queue; each resize
// places every queued item that the pool can serve and at most one new clone, so building a long
// row spreads its clones over the resizes.
class HorizontalGridList : public engine::Component {
  public:
    using CallBack = ItemPool::CallBack;
    struct ItemPair {
        engine::Ref<engine::Transform> itemTemplate;
        CallBack callBack;
        std::any param;
    };

    engine::Ref<engine::GridLayoutGroup> Content;

    // Adds an item at once (pooled and switched on, else a clone in the template's state) without
    // moving it among Content's children, then resizes.
    void addChild(engine::Transform* itemTemplate, CallBack callBack, std::any param);
    // Queues the add for the next resize.
    void AddChildWithoutResizeContent(engine::Transform* itemTemplate, CallBack callBack, std::any param);
    void ClearChild();
    // Content width for the shown and the queued items (height kept), then the queued adds.
    void ResizeContent();

    const ItemPool& items() const { return items_; }
    size_t pendingCount() const { return pending_.size(); }

  private:
    engine::RectTransform* ContentRect(const char* caller) const;
    void RunPending();
    ItemPool items_;
    std::deque<ItemPair> pending_;
};

}  // namespace ui
