#pragma once
#include <any>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/time/coroutine.h"
#include "engine/ui/grid_layout_group.h"
#include "ui/widgets/item_pool.h"

namespace ui {

// A vertical pooled grid that can open a description panel under the row of a chosen item: the rows
// below it move down by the panel's height. The grid group is switched off 0.1 s of game time after
// each resize, so that the items stay where it put them and can be moved by hand.
class VerticalGridListWithDesc : public engine::Component {
  public:
    using CallBack = ItemPool::CallBack;
    static constexpr float kFreezeDelay = 0.1f;

    engine::Ref<engine::GridLayoutGroup> Content;

    // Adds an item (pooled and switched on, else a clone in the template's state) without moving it
    // among Content's children, then resizes.
    void AddChild(engine::Transform* itemTemplate, CallBack callBack, std::any param);
    // Adds a switched-on item as the last shown one, then fills it; Content keeps its size.
    engine::Transform* AddChildWithoutResizeContent(engine::Transform* itemTemplate, CallBack callBack,
                                                    std::any param);
    void ClearChild();
    // Content height = getHeight() (width kept), then the grid group freezes.
    void ResizeContent();
    // The rows' height with the top padding, for the shown items at Content's width.
    float getHeight() const;
    // The panel hangs from its top centre: pivot y 1, anchors (0.5, 1).
    void SetDescNode(engine::Transform* descNode);
    // Opens the panel under the row of shown item `index`.
    void SetDescIndex(int index);

    const ItemPool& items() const { return items_; }
    const std::vector<engine::Ref<engine::RectTransform>>& pushed() const { return pushed_; }

  private:
    engine::RectTransform* ContentRect(const char* caller) const;
    engine::Coroutine FreezeGrid();
    ItemPool items_;
    engine::Ref<engine::RectTransform> desc_;
    std::vector<engine::Ref<engine::RectTransform>> pushed_;
};

}  // namespace ui
