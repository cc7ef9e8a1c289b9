#pragma once
#include <any>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/grid_layout_group.h"
#include "ui/widgets/item_pool.h"

namespace ui {

// Pooled items in the cells of a grid group that fills rows left to right, with `Content` as high as
// the rows need (at its current width) so that a scroll view around it can scroll.
class VerticalGridList : public engine::Component {
  public:
    using CallBack = ItemPool::CallBack;

    engine::Ref<engine::GridLayoutGroup> Content;

    // Adds an item (pooled and switched on, else a clone in the template's state) without moving it
    // among Content's children, then resizes.
    void AddChild(engine::Transform* itemTemplate, CallBack callBack, std::any param);
    // Adds a switched-on item, filled before it becomes the last shown one; Content keeps its size.
    engine::Transform* AddChildWithoutResizeContent(engine::Transform* itemTemplate, CallBack callBack,
                                                    std::any param);
    void ClearChild();
    // Content height for the shown items; width kept.
    void ResizeContent();
    const std::vector<engine::Ref<engine::RectTransform>>& GetAllChilds() const { return items_.children(); }

    const ItemPool& items() const { return items_; }

  private:
    engine::RectTransform* ContentRect(const char* caller) const;
    ItemPool items_;
};

}  // namespace ui
