/*
 * Sizes the node's rectangle from the followed one plus a fixed offset per axis, and leaves it as
 * it is when either rectangle is missing.
 */
#include "ui/widgets/content_size_adjuster_from.h"

namespace ui {

void ContentSizeAdjusterFrom::Follow() {
    engine::RectTransform* from = From.get();
    auto* self = dynamic_cast<engine::RectTransform*>(&transform());
    if (!from || !self) return;
    engine::vec2 size = from->size() + engine::vec2(XOffset, YOffset);
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace ui
