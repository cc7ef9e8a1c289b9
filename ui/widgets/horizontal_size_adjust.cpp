/*
 * Sets the node's width from the target's current one plus the offset, and does nothing while
 * either rectangle is missing.
 */
#include "ui/widgets/horizontal_size_adjust.h"

namespace ui {

void HorizontalSizeAdjust::Update() {
    engine::RectTransform* target = Target.get();
    auto* self = dynamic_cast<engine::RectTransform*>(&transform());
    if (!target || !self) return;
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, target->size().x + Offset);
}

}  // namespace ui
