/*
 * Runs the horizontal step, then the vertical one, and at once rebuilds the layout if the object
 * is a UI node.
 */
#include "ui/widgets/our_content_size_filter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace ui {

void OurContentSizeFilter::Dirty() {
    SetLayoutHorizontal();
    SetLayoutVertical();
    if (auto* r = dynamic_cast<engine::RectTransform*>(&transform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

}  // namespace ui
