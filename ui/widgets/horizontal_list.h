#pragma once
#include <any>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/horizontal_layout_group.h"
#include "ui/widgets/item_pool.h"

namespace ui {

// A row of pooled items under a horizontal layout group, with `Content` sized to hold them so that a
// scroll view around it can scroll.
class HorizontalList : public engine::Component {
  public:
    using OnAddChildCallBack = ItemPool::CallBack;

    engine::Ref<engine::HorizontalLayoutGroup> Content;

    // Adds an item (pooled, else a clone of `itemTemplate`) as the last shown one, then resizes.
    void AddChild(engine::Transform* itemTemplate, OnAddChildCallBack callBack, std::any param);
    // The same without the resize.
    void AddChildWithOutResizeContent(engine::Transform* itemTemplate, OnAddChildCallBack callBack,
                                      std::any param);
    void ClearChilds();
    // Content width = the shown items' widths and the spacing between them; height kept.
    void ResizeContent();
    // The same over the active nodes under Content instead of the shown items.
    void ResizeContentByChild();

    const ItemPool& items() const { return items_; }

  private:
    engine::RectTransform* ContentRect(const char* caller) const;
    ItemPool items_;
};

}  // namespace ui
