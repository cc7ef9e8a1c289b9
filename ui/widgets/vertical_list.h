#pragma once
#include <any>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/widgets/item_pool.h"

namespace ui {

// A column of pooled items under a vertical layout group, with `Content` sized to hold them so that a
// scroll view around it can scroll. The component's own rectangle is the viewport.
class VerticalList : public engine::Component {
  public:
    using OnAddChildCallBack = ItemPool::CallBack;

    engine::Ref<engine::VerticalLayoutGroup> Content;

    // Adds an item (pooled, else a clone of `itemTemplate`) as the last shown one, then resizes.
    void AddChild(engine::Transform* itemTemplate, OnAddChildCallBack callBack, std::any param);
    // The same without the resize.
    void AddChildWithOutResizeContent(engine::Transform* itemTemplate, OnAddChildCallBack callBack,
                                      std::any param);
    void ClearChilds();
    // Content height = the shown items' heights and the spacing between them; width kept.
    void ResizeContent();
    // The same over the active nodes under Content instead of the shown items.
    void ResizeContentByChild();
    // Scrolls Content so that its end meets the viewport's bottom, when it is taller than the viewport.
    void SetAsLastIndex();

    const ItemPool& items() const { return items_; }

  private:
    engine::RectTransform* ContentRect(const char* caller) const;
    ItemPool items_;
};

}  // namespace ui
